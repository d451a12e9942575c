/*
 * Plays a whole new game from the greeting to the circuit using only confirm, the team picker and
 * the driver pickers. All six host answers are queued before the purchase. Along the way it checks
 * the lines and money at each signing. At the end it checks the full list of questions, the waits
 * made while rivals sign, that the step table reports no stray moves, and that every team holds
 * three distinct drivers of its own.
 */
#include "NewGameFixture.h"
#include "presentation/screens/MainScreenControls.h"

#include <set>

namespace velora::test {
namespace {

using WholeNewGameTest = NewGameFixture;

// A player who buys team 4, tries drivers who are taken, signs three free ones with
// the real picker buttons, declines to save, and goes to the circuit.
TEST_F(WholeNewGameTest, FromTheGreetingToTheCircuit) {
    EXPECT_EQ(line(),
              "はじめまして！まずは設定をしていただくために下の確認ボタンを押してください。");
    EXPECT_EQ(step(), Step::Greeting);
    pressUntil(Step::WaitForTeamChoice);
    EXPECT_EQ(line(), "まずはチーム（マシン）を「<<」「>>」で選択してください。<次へ>");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(click(main_screen::kTeamNext));
    // Team 4: engine 4 (140) and tyre 0 (100).
    EXPECT_EQ(line(), "チームT4を買収するには240 i必要となります。");
    press(); // WaitForTeamChoice
    // The answers are for the team, the first, second and test drivers, no save, and the circuit.
    // Offers to drivers who are already taken ask no question, so they consume none of them.
    host.answers = {true, true, true, true, false, true};
    press(); // BuyTeam
    // The 240 price is taken from the starting 300.
    EXPECT_EQ(game.state.money, 60);
    press(); // RecordPurchase
    EXPECT_EQ(game.state.playerTeam, 4);

    pressUntil(Step::RivalsSignFirst);
    press(); // RivalsSignFirst: teams 0..3 sign drivers 0..7
    EXPECT_EQ(
        line(),
        "まずはファーストドライバーです。お決めになられましたら「確認」ボタンを押してください。<選択> ");
    // After RivalsSignFirst, driver 0 belongs to T0, so just showing him on the picker brings up
    // his speech.
    ASSERT_TRUE(click(main_screen::kFirstDriverNext)); // driver 0, taken by T0
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "すまないが、すでにT0と契約したよ。");
    press();
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech),
              "すでにT0と契約している。あきらめてくれないか。");
    EXPECT_EQ(step(), Step::NegotiateFirstSeat);
    // Previous from driver 0 wraps around to the last race driver.
    ASSERT_TRUE(click(main_screen::kFirstDriverPrevious)); // wraps to driver 19
    press();
    EXPECT_EQ(
        line(),
        "おめでとうございます！ファーストドライバーとしてD19と契約することが出来ました。<次へ>");
    // Signing driver 19 takes 150, bringing the money from 60 to -90.
    EXPECT_EQ(game.state.money, -90);

    press();                                                // OpenSecondSeat
    ASSERT_TRUE(click(main_screen::kSecondDriverPrevious)); // driver 19: our own first driver
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech),
              "契約したからにはチームのためにベストをつくすよ。");
    ASSERT_TRUE(click(main_screen::kSecondDriverPrevious)); // driver 18
    press();
    EXPECT_EQ(line(),
              "おめでとうございます。セカンドドライバーとしてD18と契約いたしました。<次へ>");
    EXPECT_EQ(step(), Step::RivalsSignRest);

    press(); // RivalsSignRest: teams 5..9
    press(); // TestSeatNext
    press(); // RivalsSignFirstTest: test drivers of teams 0..3
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(click(main_screen::kTestDriverNext)); // 20, 21, 22, 23, 24
    press();
    EXPECT_EQ(line(),
              "おめでとうございます！　テストドライバーとしてD24と契約いたしました。<次へ>");
    // The money may go below zero, and the field shows the sign.
    EXPECT_EQ(game.state.money, -390);
    EXPECT_EQ(screen().text(main_screen::kMoney), "-390 i");

    pressUntil(Step::ShowEngine);
    press();
    EXPECT_EQ(line(), "今シーズンの私たちのエンジンはE4です。<次へ>");
    pressUntil(Step::PresentFirstRound);
    press();
    EXPECT_EQ(screen().text(main_screen::kRoundTitle), "  Rd.1C0GP");
    pressUntil(Step::GoToFirstCircuit);
    for (MainControl b : {main_screen::kConfirm, main_screen::kSetupSlider, main_screen::kTestRun,
                          main_screen::kTeamRecord})
        EXPECT_TRUE(screen().enabled(b)) << b;
    press();
    EXPECT_EQ(line(), "それではサーキットへ移動いたします。<次へ>");
    EXPECT_EQ(step(), Step::GoToFirstCircuit);

    const std::vector<std::string> questions = {
        "チーム、T4でよろしいですか？",
        "ファーストドライバーは、D19でよろしいですか？",
        "セカンドドライバーは、D18でよろしいですか？",
        "テストドライバーは、D24でよろしいですか？",
        "セーブしますか？",
        "それではサーキットへ移動してよろしいですか？",
    };
    EXPECT_EQ(host.questions, questions);
    // The expected waits are 8 for teams 0 to 3 and 10 for teams 5 to 9 at the race seats, then 4
    // and 5 test signings. Each wait lasts 2000.
    EXPECT_EQ(host.waits, std::vector<long>(8 + 10 + 4 + 5, 2000));
    EXPECT_EQ(game.steps.strayMoves(), std::vector<std::string>{}) << "moves the table declares";

    // Every team has three drivers of its own, and every driver has a team.
    std::set<int> seated;
    for (int t = 0; t < kTeams; ++t) {
        const TeamRecord& team = game.team(t);
        for (int d : {team.firstDriver, team.secondDriver, team.testDriver}) {
            EXPECT_EQ(game.driver(d).teamHistory[0], t) << "driver " << d;
            EXPECT_EQ(game.mainVars.contracted[d], 1) << "driver " << d;
            seated.insert(d);
        }
        // The race seats hold drivers below kRaceDrivers, and the test seat holds one at or above
        // it.
        EXPECT_LT(team.firstDriver, kRaceDrivers);
        EXPECT_LT(team.secondDriver, kRaceDrivers);
        EXPECT_GE(team.testDriver, kRaceDrivers);
    }
    EXPECT_EQ(seated.size(), 30u);
    EXPECT_EQ(game.team(4).firstDriver, 19);
    EXPECT_EQ(game.team(4).secondDriver, 18);
    EXPECT_EQ(game.team(4).testDriver, 24);
    // Teams 0 to 3 took drivers 0 to 7, so team 5, the next one served, starts at 8.
    EXPECT_EQ(game.team(5).firstDriver, 8);
    // Teams 0 to 3 took test drivers 20 to 23 and the player took 24, so teams 5 to 9 receive 25
    // to 29.
    EXPECT_EQ(game.team(9).testDriver, 29);
}

} // namespace
} // namespace velora::test
