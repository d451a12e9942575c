// Steps 150 and 152: each car's result and prize.
#include "presentation/steps/RaceResults.h"

#include "engine/season/RaceAftermath.h"
#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/StepTable.h"

namespace velora {
namespace {

// One finishing outcome of a car: the secretary's words after the driver's name
// and each driver's answer.
struct Outcome {
    // findOutcome matches this field against the race result, so each value appears only once in
    // the table.
    int16_t points;
    const char* line;
    const char* firstReply;
    const char* secondReply; // nullptr: the reply that names the first driver
};

// Rows run from 1st place (10 points) down to 8th (1 point), then 0 for a finisher outside the
// points; only the 3rd-place row has no secondReply.
constexpr Outcome kOutcomes[] = {
    {10, "は１位で表彰台のトップに立ちました！おめでとうございます！<次へ>",
     "チームと一体となって取り組んできた結果だよ！",
     "最強のセカンドドライバーになることが出来た。うれしいよ！"},
    {8, "は２位で表彰台に立つことができました！おめでとうございます！<次へ>",
     "ここまで来たからにはこのポジションで満足するわけにはいかない。",
     "セカンドドライバーとして充分な成果を出せたよ！"},
    {6, "は３位で表彰台に立つことができました！おめでとうございます！<次へ>",
     "チームのためにこの調子で上をめざすよ。", nullptr},
    {5, "は表彰台に立つことはできませんでしたが４位入賞です！おめでとうございます！<次へ>",
     "次こそ表彰台を獲得するよ。", "僕に課せられた仕事は充分こなしていると思うよ。"},
    {4, "は５位入賞です。おめでとうございます！<次へ>",
     "ここからが集中力、集中力が大切になってくるんだ。",
     "次はドライバーとして表彰台を目差したい。"},
    {3, "は６位入賞です。おめでとうございます！<次へ>", "まだだ、目差すべきは表彰台だ。",
     "この調子でチームのためにポイントを稼いでいくよ。"},
    {2, "は７位入賞です。おめでとうございます！。<次へ>",
     "チームのために役立てたことはなによりだ。",
     "僕を支えてくれているチームのスタッフに感謝したい。"},
    {1, "は８位入賞です。おめでとうございます！。<次へ>",
     "たとえ１ポイントでもチームに貢献できたことはうれしく思う。",
     "たとえ１ポイントでもチームに貢献できたことはうれしく思う。"},
    {0, "は完走したもののポイント獲得にはいたりませんでした。<次へ>",
     "今回のレースで次に活かせる多くのことを学んだよ。",
     "今回のレースでマシンの問題点を見つけることができたのは大きな成果だよ。"},
};

// Linear search on points; a value with no row gives nullptr.
const Outcome* findOutcome(int16_t points) {
    for (const Outcome& o : kOutcomes)
        if (o.points == points)
            return &o;
    return nullptr;
}

// Reports one car and pays its prize (the aftermath clears its outcome, so a second
// press of the same step cannot pay twice).
void reportCar(Game& game, bool firstCar) {
    ScreenModel& s = game.screens.main;
    const TeamRecord& team = game.playerTeam();
    const int driverIndex = firstCar ? team.firstDriver : team.secondDriver;
    const std::string& name = game.driver(driverIndex).name;
    const ControlName replyLabel =
        firstCar ? main_screen::kFirstDriverSpeech : main_screen::kSecondDriverSpeech;

    // The value is either the points scored or kRetiredOutcome; for example, 6 selects the
    // 3rd-place row.
    const int16_t outcome = firstCar ? game.state.racePoints1 : game.state.racePoints2;
    // Retirement is tested before the lookup. The cause is read by driver index, and the reply
    // label shows only an ellipsis.
    if (outcome == kRetiredOutcome) {
        const std::string& cause = game.state.retireCause.at(driverIndex);
        s.setText(main_screen::kSecretarySpeech,
                  name + "は" + cause +
                      "が原因で残念ながらリタイヤという結果に終わってしまいました。<次へ>");
        s.setText(replyLabel, "・・・。");
    } else if (const Outcome* o = findOutcome(outcome)) {
        s.setText(main_screen::kSecretarySpeech, name + o->line);
        // The first car takes firstReply. A second car in 3rd place has no secondReply, so he asks
        // for a one-two with the first driver, whose name is read at report time.
        if (firstCar)
            s.setText(replyLabel, o->firstReply);
        else if (o->secondReply)
            s.setText(replyLabel, o->secondReply);
        else
            s.setText(replyLabel,
                      "次は" + game.driver(team.firstDriver).name + "と１，２フィニッシュだ！");
    }
    // The prize stage runs for every outcome, retirement included, and the balance label is
    // redrawn after it.
    runAftermathStage(game, game,
                      firstCar ? AftermathStage::FirstCarPrize : AftermathStage::SecondCarPrize);
    showMoney(game);
}

} // namespace

// Each press reports one car: the first, then the second, then on to ShowOurPoints.
void registerRaceResultSteps(Game& game) {
    game.steps.add({
        moveOn(
            Step::FirstCarResult, [](Game& g) { reportCar(g, true); }, Step::SecondCarResult),
        moveOn(
            Step::SecondCarResult, [](Game& g) { reportCar(g, false); }, Step::ShowOurPoints),
    });
}

} // namespace velora
