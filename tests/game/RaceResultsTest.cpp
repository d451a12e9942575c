// Steps 150 and 152: each car's line, the driver's answer and the prize.
#include "SeasonWorld.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

struct CarCase {
    int16_t outcome;
    const char* line;        // after the driver's name
    const char* firstReply;  // at the first car's result
    const char* secondReply; // at the second car's; "{first}" stands for the first driver's name
    int prize;
};

const CarCase kCars[] = {
    {10, "は１位で表彰台のトップに立ちました！おめでとうございます！<次へ>",
     "チームと一体となって取り組んできた結果だよ！",
     "最強のセカンドドライバーになることが出来た。うれしいよ！", 100},
    {8, "は２位で表彰台に立つことができました！おめでとうございます！<次へ>",
     "ここまで来たからにはこのポジションで満足するわけにはいかない。",
     "セカンドドライバーとして充分な成果を出せたよ！", 80},
    {6, "は３位で表彰台に立つことができました！おめでとうございます！<次へ>",
     "チームのためにこの調子で上をめざすよ。", "次は{first}と１，２フィニッシュだ！", 60},
    {5, "は表彰台に立つことはできませんでしたが４位入賞です！おめでとうございます！<次へ>",
     "次こそ表彰台を獲得するよ。", "僕に課せられた仕事は充分こなしていると思うよ。", 50},
    {4, "は５位入賞です。おめでとうございます！<次へ>",
     "ここからが集中力、集中力が大切になってくるんだ。", "次はドライバーとして表彰台を目差したい。",
     40},
    {3, "は６位入賞です。おめでとうございます！<次へ>", "まだだ、目差すべきは表彰台だ。",
     "この調子でチームのためにポイントを稼いでいくよ。", 30},
    {2, "は７位入賞です。おめでとうございます！。<次へ>",
     "チームのために役立てたことはなによりだ。",
     "僕を支えてくれているチームのスタッフに感謝したい。", 20},
    {1, "は８位入賞です。おめでとうございます！。<次へ>",
     "たとえ１ポイントでもチームに貢献できたことはうれしく思う。",
     "たとえ１ポイントでもチームに貢献できたことはうれしく思う。", 10},
    {0, "は完走したもののポイント獲得にはいたりませんでした。<次へ>",
     "今回のレースで次に活かせる多くのことを学んだよ。",
     "今回のレースでマシンの問題点を見つけることができたのは大きな成果だよ。", 0},
    {11, "はエンジンが原因で残念ながらリタイヤという結果に終わってしまいました。<次へ>", "・・・。",
     "・・・。", 0},
};

std::string withFirst(std::string text, const std::string& firstName) {
    if (auto at = text.find("{first}"); at != std::string::npos)
        text.replace(at, 7, firstName);
    return text;
}

using RaceResults = SeasonWorld;

TEST_F(RaceResults, EachOutcomeOfEachCarGivesItsLineReplyAndPrizeOnce) {
    player().firstDriver = 7; // the seats name entries other than the defaults
    player().secondDriver = 12;
    game.driver(7).name = "アラン";
    game.driver(12).name = "ベルガー";
    game.state.retireCause[7] = "エンジン";
    game.state.retireCause[12] = "エンジン";
    for (const CarCase& c : kCars) {
        for (bool first : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "outcome " << c.outcome << (first ? " first car" : " second car"));
            game.state.money = 200;
            game.state.racePoints1 = first ? c.outcome : 5;
            game.state.racePoints2 = first ? 5 : c.outcome;
            press(first ? Step::FirstCarResult : Step::SecondCarResult);
            const std::string name = first ? "アラン" : "ベルガー";
            EXPECT_EQ(line(), name + c.line);
            EXPECT_EQ(
                said(first ? main_screen::kFirstDriverSpeech : main_screen::kSecondDriverSpeech),
                first ? c.firstReply : withFirst(c.secondReply, "アラン"));
            EXPECT_EQ(game.state.money, 200 + c.prize);
            EXPECT_EQ(said(main_screen::kMoney), numberText(200 + c.prize) + " i");
            EXPECT_EQ(first ? game.state.racePoints1 : game.state.racePoints2, 0);
            EXPECT_EQ(first ? game.state.racePoints2 : game.state.racePoints1, 5)
                << "the other car is untouched";
            EXPECT_EQ(step(), first ? Step::SecondCarResult : Step::ShowOurPoints);
            // A second press of the same step finds the outcome spent: no second prize.
            press(first ? Step::FirstCarResult : Step::SecondCarResult);
            EXPECT_EQ(game.state.money, 200 + c.prize);
        }
    }
}

TEST_F(RaceResults, WinAndRetirementPayOneHundredInAll) {
    game.state.money = 50;
    game.state.racePoints1 = 10;
    game.state.racePoints2 = 11;
    game.state.retireCause[player().secondDriver] = "コースアウト";
    press(Step::FirstCarResult);
    EXPECT_EQ(line(), "D4は１位で表彰台のトップに立ちました！おめでとうございます！<次へ>");
    EXPECT_EQ(said(main_screen::kFirstDriverSpeech),
              "チームと一体となって取り組んできた結果だよ！");
    pressOn();
    EXPECT_EQ(line(),
              "D5はコースアウトが原因で残念ながらリタイヤという結果に終わってしまいました。<次へ>");
    EXPECT_EQ(said(main_screen::kSecondDriverSpeech), "・・・。");
    EXPECT_EQ(game.state.money, 150);
    EXPECT_EQ(game.state.racePoints1, 0);
    EXPECT_EQ(game.state.racePoints2, 0);
}

TEST_F(RaceResults, OddOutcomesAndCausesAndTheMoneyBound) {
    // An unknown outcome shows no line and pays nothing, but the step still moves on.
    game.screens.main.setText(main_screen::kSecretarySpeech, "前の行");
    game.state.racePoints1 = 7;
    press(Step::FirstCarResult);
    EXPECT_EQ(line(), "前の行");
    EXPECT_EQ(game.state.money, 100);
    EXPECT_EQ(game.state.racePoints1, 0);
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SecondCarResult));

    // A retirement without a cause text still reads out, with nothing between the words.
    game.state.racePoints2 = 11;
    press(Step::SecondCarResult);
    EXPECT_EQ(line(), "D5はが原因で残念ながらリタイヤという結果に終わってしまいました。<次へ>");

    // A prize on a full purse stops at the 16-bit bound instead of wrapping negative.
    game.state.money = 32700;
    game.state.racePoints1 = 10;
    press(Step::FirstCarResult);
    EXPECT_EQ(game.state.money, 32767);
}

} // namespace
} // namespace velora::test
