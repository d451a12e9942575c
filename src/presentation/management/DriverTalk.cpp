/*
 * Builds the replies the three drivers give on the management screen when asked about their
 * condition or career, and registers the six buttons that ask. Each handler is given a Seat, which
 * binds a pending-choice flag, the driver's speech label and the secretary's request. seatDriver
 * reads the matching cursor from mainVars, so the reply is about whoever is on display, signed or
 * not. While a seat's selection is pending, the handlers answer only with the request to choose.
 */
#include "presentation/management/DriverTalk.h"

#include "data/Basic.h"
#include "engine/team/Condition.h"
#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"

#include <algorithm>

namespace velora {

// Only trend 0 (improving, the + grade) and trend 1 (the - grade) lead to a band reply. Any other
// trend, and any band outside A to D, falls to the worst line.
std::string conditionReply(double condition, int trend) {
    static constexpr const char* kWorst = "最悪だ。(評価 E+)";
    if (trend != 0 && trend != 1)
        return kWorst;
    const bool improving = trend == 0;
    switch (conditionBand(condition)) {
    case 'A':
        return improving ? "精神力、体力とも絶好調だ！(評価 A+)"
                         : "精神力、体力とも絶好調だ！(評価 A-)";
    case 'B':
        return improving ? "まずまずの調子だね。これからもっと調子を上げるよ！(評価 B+)"
                         : "体調はまずまずのだが、どうも最近何かおかしい・・・。(評価 B-)";
    case 'C':
        return improving ? "調子はまだまだだがだんだん良くなってきているよ。(評価 C+)"
                         : "調子はまだまだだ・・・。(評価 C-)";
    case 'D':
        return improving ? "調子は良くない。だが日増しに良くなってきている。(評価 D+)"
                         : "最悪の状態だ。(評価 D-)";
    default:
        return kWorst;
    }
}

// Walks pointsHistory from index 0 and keeps the first strict maximum, so index k is reported as k
// seasons ago. With season 3 and history 5, 12, 12 the result is best 12 at 1 season ago and total
// 29.
std::string careerReply(Game& game, int driverIndex) {
    const DriverRecord& d = game.driver(driverIndex);
    int best = 0, bestAgo = 0, total = 0;
    const int seasons = std::min<int>(game.state.season, 20);
    for (int k = 0; k < seasons; ++k) {
        const int p = d.pointsHistory[k];
        total += p;
        if (p > best) {
            best = p;
            bestAgo = k;
        }
    }
    return "最高獲得ポイント：" + numberText(best) + "P(" + numberText(bestAgo) + "シーズン前)" +
           "\r\n" + "生涯獲得ポイント：" + numberText(total) + "P";
}

namespace {

struct Seat {
    PendingChoice pending;
    ControlName speech;  // the driver's speech label
    const char* request; // the secretary's reminder while the seat is being chosen
};

constexpr Seat kFirstSeat{kPendingFirst, main_screen::kFirstDriverSpeech,
                          "ファーストドライバーを選択してください。<選択>"};
constexpr Seat kSecondSeat{kPendingSecond, main_screen::kSecondDriverSpeech,
                           "セカンドドライバーを選択してください。<選択>"};
constexpr Seat kTestSeat{kPendingTest, main_screen::kTestDriverSpeech,
                         "テストドライバーを選択してください。<選択>"};

// The driver on display in the seat, signed or still a candidate.
int seatDriver(Game& game, const Seat& seat) {
    const MainScreenVars& v = game.mainVars;
    switch (seat.pending) {
    case kPendingFirst:
        return v.firstDriverCursor;
    case kPendingSecond:
        return v.secondDriverCursor;
    default:
        // Test drivers follow the 20 race drivers, so cursor 3 shows driver 23.
        return 20 + v.testDriverCursor;
    }
}

// While the confirm button waits for this seat to be chosen, the panel only repeats
// the request to choose.
bool seatBeingChosen(Game& game, const Seat& seat) {
    // Indexed by the seat's PendingChoice. Moving that seat's picker clears the flag.
    if (!game.mainVars.selectionPending[seat.pending])
        return false;
    game.screens.main.setText(main_screen::kSecretarySpeech, seat.request);
    return true;
}

void askCondition(Game& game, const Seat& seat) {
    if (seatBeingChosen(game, seat))
        return;
    const DriverRecord& d = game.driver(seatDriver(game, seat));
    game.screens.main.setText(seat.speech, conditionReply(d.condition, d.conditionTrend));
}

void askCareer(Game& game, const Seat& seat) {
    if (seatBeingChosen(game, seat))
        return;
    game.screens.main.setText(seat.speech, careerReply(game, seatDriver(game, seat)));
}

} // namespace

void registerConditionHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kMainForm, main_screen::kFirstDriverCondition,
         [](Game& g) { askCondition(g, kFirstSeat); });
    e.on(kMainForm, main_screen::kSecondDriverCondition,
         [](Game& g) { askCondition(g, kSecondSeat); });
    e.on(kMainForm, main_screen::kTestDriverCondition, [](Game& g) { askCondition(g, kTestSeat); });
    e.on(kMainForm, main_screen::kFirstDriverCareer, [](Game& g) { askCareer(g, kFirstSeat); });
    e.on(kMainForm, main_screen::kSecondDriverCareer, [](Game& g) { askCareer(g, kSecondSeat); });
    e.on(kMainForm, main_screen::kTestDriverCareer, [](Game& g) { askCareer(g, kTestSeat); });
}

} // namespace velora
