#include "presentation/steps/NewGame.h"
#include "NewGameFixture.h"
#include "engine/team/Prices.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/Signings.h"

namespace velora::test {
namespace {

using NewGameTest = NewGameFixture;

// ---- team purchase ----

TEST_F(NewGameTest, PurchaseWaitsForAChoiceAndTakesNoForNothing) {
    pressUntil(Step::BuyTeam);
    EXPECT_TRUE(screen().enabled(main_screen::kTeamNext));
    EXPECT_EQ(game.mainVars.selectionPending[kPendingTeam], 1);

    press(); // nothing chosen yet: the request again, no question
    EXPECT_EQ(line(), "チームを選択してください。<選択>");
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(step(), Step::BuyTeam);

    ASSERT_TRUE(click(main_screen::kTeamPrevious)); // team 9
    host.answers.push_back(false);
    press();
    EXPECT_EQ(host.questions.back(), "チーム、T9でよろしいですか？");
    EXPECT_EQ(line(), "チームを選択してください。<選択>");
    EXPECT_EQ(step(), Step::BuyTeam);
    EXPECT_EQ(game.state.money, 300);
    EXPECT_TRUE(screen().enabled(main_screen::kTeamPrevious));

    // Team 9: engine 9 (190) and tyre 1 (100).
    host.answers.push_back(true);
    press();
    EXPECT_EQ(line(), "承知しました。チーム、T9ですね。それでは手続きしてまいります。<次へ>");
    EXPECT_EQ(game.state.money, 300 - 290);
    EXPECT_EQ(screen().text(main_screen::kMoney), "10 i");
    EXPECT_FALSE(screen().enabled(main_screen::kTeamNext));
    EXPECT_FALSE(screen().enabled(main_screen::kTeamPrevious));
    EXPECT_EQ(step(), Step::RecordPurchase);

    game.team(3).raceEntryFlag = 1; // anything left over is cleared
    press();
    EXPECT_EQ(game.state.playerTeam, 9);
    EXPECT_EQ(game.team(9).raceEntryFlag, 1);
    EXPECT_EQ(game.team(3).raceEntryFlag, 0);
    EXPECT_EQ(screen().text(main_screen::kTeamHeader), "T9");
    EXPECT_EQ(line(), "T9を買収いたしました。<次へ>");
    EXPECT_EQ(step(), Step::DriversNext);
}

TEST_F(NewGameTest, MoneyStopsAtTheSixteenBitBound) {
    struct Case {
        int16_t money;
        int price;
        int16_t expected;
    };
    const Case cases[] = {
        {300, 290, 10}, {100, 290, -190}, {-32700, 290, -32768}, {32700, -290, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        game.state.money = c.money;
        charge(game, c.price);
        EXPECT_EQ(game.state.money, c.expected);
        EXPECT_EQ(screen().text(main_screen::kMoney), std::to_string(c.expected) + " i");
    }
}

// ---- the rivals' signings ----

struct SigningCase {
    int team;
    size_t signedAt33; // announcements
    size_t signedAt54;
};

class RaceSigningOrderTest : public NewGameFixture,
                             public ::testing::WithParamInterface<SigningCase> {};

// At a new game every team is level on points, so the rivals below the player's
// team sign at step 33, the others at step 54, each taking the lowest free drivers.
TEST_P(RaceSigningOrderTest, RivalsBeforeThePlayerSignFirstTheOthersAfter) {
    const SigningCase c = GetParam();
    buyTeam(c.team);
    pressUntil(Step::RivalsSignFirst);
    size_t before = host.waits.size();
    press(); // RivalsSignFirst
    EXPECT_EQ(host.waits.size() - before, c.signedAt33);
    EXPECT_EQ(game.mainVars.raceSigningStop, c.team);
    EXPECT_EQ(game.mainVars.teamServed[c.team], 0); // the player's team is never served

    game.state.dialogueStep =
        stepNumber(Step::RivalsSignRest); // skip the player's own negotiations
    before = host.waits.size();
    press();
    EXPECT_EQ(host.waits.size() - before, c.signedAt54);
    EXPECT_EQ(
        line(),
        "各チームともファーストドライバー、セカンドドライバーの契約が完了したようです。<次へ>");
    EXPECT_EQ(step(), Step::TestSeatNext);
    int next = 0;
    for (int t = 0; t < kTeams; ++t) {
        if (t == c.team)
            continue;
        EXPECT_EQ(game.team(t).firstDriver, next) << "team " << t;
        EXPECT_EQ(game.team(t).secondDriver, next + 1) << "team " << t;
        EXPECT_EQ(game.driver(next).teamHistory[0], t);
        EXPECT_EQ(game.mainVars.contracted[next], 1);
        next += 2;
    }
    EXPECT_EQ(game.mainVars.contracted[18], 0);
    EXPECT_EQ(game.mainVars.contracted[19], 0);
    EXPECT_EQ(game.team(c.team).firstDriver, 0); // still as step 10 left it
}

INSTANTIATE_TEST_SUITE_P(NewGame, RaceSigningOrderTest,
                         ::testing::Values(SigningCase{0, 0, 18}, SigningCase{9, 18, 0},
                                           SigningCase{4, 8, 10}));

class TestSigningOrderTest : public NewGameFixture,
                             public ::testing::WithParamInterface<SigningCase> {};

TEST_P(TestSigningOrderTest, RivalsBeforeThePlayerTakeTheirTestDriversFirst) {
    const SigningCase c = GetParam();
    buyTeam(c.team);
    game.state.dialogueStep = stepNumber(Step::RivalsSignFirstTest);
    size_t before = host.waits.size();
    press();
    EXPECT_EQ(host.waits.size() - before, c.signedAt33);
    EXPECT_EQ(
        line(),
        "それではドライバーの下の選択ボタン「<<」「>>」で選び、「確認」ボタンで契約してください。<選択>");
    EXPECT_EQ(game.mainVars.selectionPending[kPendingTest], 1);
    EXPECT_TRUE(screen().enabled(main_screen::kTestDriverNext));
    EXPECT_EQ(step(), Step::NegotiateTestSeat);

    game.state.dialogueStep = stepNumber(Step::RivalsSignRestTest);
    before = host.waits.size();
    press();
    EXPECT_EQ(host.waits.size() - before, c.signedAt54);
    EXPECT_EQ(line(), "各チームともテストドライバーの契約が完了したようです。<次へ>");
    EXPECT_EQ(step(), Step::EngineNext);
    int next = 20;
    for (int t = 0; t < kTeams; ++t) {
        if (t == c.team)
            continue;
        EXPECT_EQ(game.team(t).testDriver, next) << "team " << t;
        EXPECT_EQ(game.driver(next).teamHistory[0], t);
        ++next;
    }
}

INSTANTIATE_TEST_SUITE_P(NewGame, TestSigningOrderTest,
                         ::testing::Values(SigningCase{0, 0, 9}, SigningCase{9, 9, 0},
                                           SigningCase{4, 4, 5}));

TEST_F(NewGameTest, SigningOrderFollowsPointsThenIndex) {
    // Team 6 has more points than the rest and is served first; driver 12 has the most
    // points and goes first, then driver 3 ahead of the level drivers.
    game.team(6).pointsHistory[0] = 30;
    game.driver(12).pointsHistory[0] = 9;
    game.driver(3).pointsHistory[0] = 4;
    game.team(2).raceEntryFlag = 1;
    std::vector<std::string> lines;
    for (size_t w = 0; w < 10; ++w)
        host.duringWait[w] = [&] { lines.push_back(line()); };
    EXPECT_EQ(signRaceSeats(game, 0, kTeams, kRaceDrivers), 2);
    ASSERT_EQ(lines.size(), 6u); // team 6, then teams 0 and 1; team 2 is the player's
    EXPECT_EQ(lines[0], "D12はファーストドライバーとしてT6と契約いたしました。");
    EXPECT_EQ(lines[1], "D3はセカンドドライバーとしてT6と契約いたしました。");
    EXPECT_EQ(lines[2], "D0はファーストドライバーとしてT0と契約いたしました。");
    EXPECT_EQ(game.team(1).secondDriver, 4);
    // A second round does not serve the same teams again.
    game.team(2).raceEntryFlag = 0;
    host.waits.clear();
    EXPECT_EQ(signRaceSeats(game, 0, kTeams, kRaceDrivers), 0);
    // Teams 6, 0 and 1 were served; the seven others share the 14 drivers left.
    EXPECT_EQ(host.waits.size(), 14u);
}

} // namespace
} // namespace velora::test
