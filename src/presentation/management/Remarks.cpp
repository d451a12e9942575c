/*
 * Gives each of the player's three drivers a season-end remark from a table keyed by his share of
 * the team's points, his condition and his seat, and shuffles the rivals' test drivers. remarkOf
 * classifies the driver and looks up the row; the three opinion handlers differ only in the seat
 * and label they pass. The shuffle moves people between entries through
 * exchangeDriversKeepingSeats.
 */
#include "presentation/management/Remarks.h"

#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"

#include <utility>

namespace velora {
namespace {

// How a driver sees his season: his share of the team's points, then his form.
enum class Share { High, Low, None };
enum class Form { Poor, Good };
// Seat values index RemarkRow::bySeat, so their order must match the first, second, test order of
// each row's texts.
enum Seat { kFirst, kSecond, kTest };

// The remark of each seat, by share and form.
struct RemarkRow {
    Share share;
    Form form;
    const char* bySeat[3]; // first, second, test driver
};

// Each of the six share and form pairs has one row; remarkOf takes the first match, so a
// duplicated pair would hide the later row.
constexpr RemarkRow kRemarks[] = {
    {Share::High,
     Form::Poor,
     {"僕の潜在能力はもっと高い。これから本領を発揮できる。残留させてくれないか。",
      "僕の潜在能力はもっと高い。来シーズンは僕をファーストドライバーとしてくれ！",
      "なぜ僕がテストドライバー扱いなんだ！このままで終わりたくない！"}},
    {Share::High,
     Form::Good,
     {"このチームには僕が必要だ。残留させてくれないか。",
      "このチームには僕が必要だ。僕をファーストドライバーとしてくれ！",
      "なぜ僕がテストドライバー扱いなんだ！僕はこのチームを出たい。"}},
    {Share::Low,
     Form::Poor,
     {"チームと一緒にもっと成長していきたい。残留させてくれないか。",
      "チームと一緒にもっと成長していきたい。残留させてくれないか。",
      "チームと一緒にもっと成長していきたい。残留させてくれないか。"}},
    {Share::Low,
     Form::Good,
     {"来シーズンはもっと活躍できそうだ。残留させてくれないか。",
      "来期はもっと活躍するよ。残留させてくれないか。",
      "来期はもっと活躍するよ。正ドライバーとして残留させてくれないか。"}},
    {Share::None,
     Form::Good,
     {"僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。",
      "僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。",
      "僕の実力にチームが無視しているとしか思えない。僕はこのチームを出たいね。"}},
    {Share::None,
     Form::Poor,
     {"チームと一緒に成長していきたい。残留させてくれないか。",
      "チームと一緒に成長していきたい。残留させてくれないか。。",
      "チームと一緒に成長していきたい。残留させてくれないか。"}},
};

const char* remarkOf(Game& game, int driverIndex, Seat seat) {
    const DriverRecord& d = game.driver(driverIndex);
    const int16_t driverPoints = d.pointsHistory[0];
    const int16_t teamPoints = game.playerTeam().pointsHistory[0];
    Share share = Share::None;
    // Either side at zero gives Share::None, which also keeps the division off a zero team total.
    // A driver with 12 of the team's 20 gives 0.6, High; 6 of 20 gives 0.3, Low.
    if (driverPoints != 0 && teamPoints != 0)
        share = static_cast<double>(driverPoints) / teamPoints >= 0.5 ? Share::High : Share::Low;
    // A higher condition reads as worse form: 1.003 and above is Poor, while 1.002 counts as Good.
    const Form form = d.condition >= 1.003 ? Form::Poor : Form::Good;
    for (const RemarkRow& row : kRemarks)
        if (row.share == share && row.form == form)
            return row.bySeat[seat];
    return "";
}

// The seat's own entry is read: after an exchange of records the person in the seat
// is the one whose points and condition the remark must be about.
void speak(Game& game, int driverIndex, Seat seat, ControlName label) {
    game.screens.main.setText(label, remarkOf(game, driverIndex, seat));
}

} // namespace

void firstDriverOpinion(Game& game) {
    speak(game, game.playerTeam().firstDriver, kFirst, main_screen::kFirstDriverSpeech);
}

void secondDriverOpinion(Game& game) {
    speak(game, game.playerTeam().secondDriver, kSecond, main_screen::kSecondDriverSpeech);
}

void testDriverOpinion(Game& game) {
    speak(game, game.playerTeam().testDriver, kTest, main_screen::kTestDriverSpeech);
}

void exchangeDriversKeepingSeats(Game& game, int a, int b) {
    if (a == b)
        return;
    DriverRecord& x = game.driver(a);
    DriverRecord& y = game.driver(b);
    std::swap(x, y);
    // The first swap moved teamHistory[0] with the person; swapping it back returns each entry its
    // own. If entry 21 had team A and 24 team B, 21 ends with 24's person and A again.
    std::swap(x.teamHistory[0], y.teamHistory[0]);
}

void reshuffleTestDrivers(Game& game) {
    const int testSeat = game.playerTeam().testDriver;
    const int16_t previous = game.driver(testSeat).driverNo;
    auto& contracted = game.mainVars.contracted;
    // Each round clears the contract flag of entry kRaceDrivers + a and, when the two reseeded
    // digits differ, exchanges entries 20 + r1 and 20 + r2; equal digits skip that round's
    // exchange.
    for (int a = 0; a < 10; ++a) {
        contracted[kRaceDrivers + a] = false;
        const int r1 = game.reseededDigit();
        const int r2 = game.reseededDigit();
        if (r1 != r2)
            exchangeDriversKeepingSeats(game, 20 + r1, 20 + r2);
    }
    ScreenModel& s = game.screens.main;
    if (game.driver(testSeat).driverNo == previous)
        s.setText(main_screen::kTestDriverSpeech,
                  "もう１シーズンチャンスをくれないか。活躍してみせるよ。");
    else
        s.setText(main_screen::kTestDriverSpeech,
                  "あなたのチームでやっていきたい。是非使ってくれないか。");
    s.setPicture(main_screen::kTestDriverPicture, game.driverPicture(testSeat));
    // The test seat's flag is set again after the loop's clearing, guarded so an index outside the
    // flags is skipped.
    if (testSeat >= 0 && testSeat < static_cast<int>(contracted.size()))
        contracted[testSeat] = true;
    s.setText(main_screen::kTestDriverName, game.driver(testSeat).name);
}

} // namespace velora
