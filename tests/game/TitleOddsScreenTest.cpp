// The title odds window: its lines for a small fixed result (order, columns, the
// player's marks, percentages and their rounding), and the cache behind it: odds of
// an unchanged world come back at once, a changed world is worked out again, and a
// window closed while computing stops the computation.
#include "presentation/management/TitleOddsScreen.h"
#include "FakeHost.h"
#include "engine/World.h"
#include "presentation/management/OddsLines.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/TitleOddsControls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velora {
namespace {

TEST(OddsLines, PercentagesHaveOneDecimalAndNeverRoundAnOpenOutcomeShut) {
    struct Case {
        double probability;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.0%"},     {1.0, "100.0%"},   {0.4534, "45.3%"}, {0.4536, "45.4%"},
        {0.0625, "6.2%"},  {0.1875, "18.8%"}, // exact halves of a tenth go to the even digit
        {0.0004, "<0.1%"}, {0.0005, "<0.1%"}, {0.00051, "0.1%"}, {0.9996, ">99.9%"},
        {0.9994, "99.9%"}, {-0.2, "0.0%"},    {1.7, "100.0%"},   {std::nan(""), "0.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probability);
        EXPECT_EQ(percentText(c.probability), c.text);
    }
}

TEST(OddsLines, PointsHaveOneDecimalAndWidthsCountWideCharactersTwice) {
    EXPECT_EQ(tenthsText(0.0), "0.0");
    EXPECT_EQ(tenthsText(75.25), "75.2");
    EXPECT_EQ(tenthsText(12.75), "12.8");
    EXPECT_EQ(tenthsText(-3.25), "-3.2");
    EXPECT_EQ(tenthsText(180.0), "180.0");
    struct Width {
        const char* text;
        int columns;
    };
    for (const Width& w : {Width{"RENO", 4}, Width{"アーベル", 8}, Width{"ｼｬｰｼ", 4},
                           Width{"A・B", 4}, Width{"\xF0\x9F\x8F\x81", 2},
                           Width{"\xFF"
                                 "A",
                                 2},
                           Width{"\xE3\x82", 2}, Width{"", 0}}) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(displayWidth(w.text), w.columns);
    }
}

OddsLine line(const char* name, bool players, int points, double champion, double three,
              double eight, double expected) {
    OddsLine l;
    l.name = name;
    l.players = players;
    l.points = points;
    l.champion = champion;
    l.topThree = three;
    l.pointsPlaces = eight;
    l.expectedPoints = expected;
    return l;
}

// Three drivers of the standings, the player's in the middle, and one whose name is
// too long for the column.
TitleOdds smallResult() {
    TitleOdds odds;
    odds.simulations = 2000;
    odds.remainingRounds = 5;
    odds.drivers = {line("アーベル", false, 42, 0.7125, 0.99, 1.0, 61.35),
                    line("RENO", true, 30, 0.2870, 0.8, 0.9995, 44.05),
                    line("とても長い名前とても長い名前", false, 0, 0.0005, 0.0, 0.25, 1.5)};
    odds.teams = {line("FERRY", false, 70, 0.6, 1.0, 1.0, 100.0),
                  line("MACLANE", true, 66, 0.4, 1.0, 1.0, 95.55)};
    return odds;
}

TEST(OddsLines, TableLinesUpTheFiguresUnderTheirHeadingsAndMarksThePlayersLines) {
    const OddsTable t = oddsTable(smallResult().drivers, "ドライバー");
    EXPECT_EQ(t.columns, "  ドライバー              優勝 3位以内    入賞    現在    予想");
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[0], "  アーベル               71.2%   99.0%  100.0%      42    61.4");
    EXPECT_EQ(t.lines[1], "* RENO                   28.7%   80.0%  >99.9%      30    44.0");
    EXPECT_EQ(t.lines[2], "  とても長い名前とて..   <0.1%    0.0%   25.0%       0     1.5");
    for (const std::string& l : t.lines)
        EXPECT_EQ(displayWidth(l), displayWidth(t.columns)) << l;
    EXPECT_EQ(t.playersLines, std::vector<int>{1});
}

struct TitleOddsScreen : ::testing::Test {
    test::FakeHost host;
    Game game{host};
    ScreenModel& odds = game.screens.titleOdds;

    void SetUp() override {
        createWorld(game);
        game.showForm(kMainForm);
        game.oddsCache.settings.simulations = 8;
    }
    bool pressOdds() { return game.click(main_screen::kTitleOdds); }
    // The player owns a team of the opening world, with its drivers: the season can
    // be played on.
    void ownATeam() {
        game.state.playerTeam = 2;
        ASSERT_TRUE(titleOddsPossible(game));
    }
    void finish() {
        game.oddsCache.computation.wait();
        pollTitleOdds(game);
    }
    const std::vector<std::string>& drivers() const {
        return odds.get(title_odds::kDriverList).items;
    }
};

TEST_F(TitleOddsScreen, CachedOddsOfThisWorldAreShownAtOnceInTheirOrderWithThePlayersMarked) {
    ownATeam();
    game.oddsCache.odds = smallResult();
    game.oddsCache.oddsKey = oddsWorldKey(game);
    ASSERT_TRUE(pressOdds());
    EXPECT_TRUE(odds.shown());
    EXPECT_FALSE(titleOddsComputing(game));
    EXPECT_EQ(odds.text(title_odds::kStatus), "残り5戦を2000通りシミュレーションした結果です");
    EXPECT_EQ(odds.text(title_odds::kTitle), "1年目のチャンピオン争い");
    EXPECT_EQ(odds.get(title_odds::kProgress).value, 100);
    const OddsTable expected = oddsTable(smallResult().drivers, "ドライバー");
    EXPECT_EQ(drivers(), expected.lines);
    EXPECT_EQ(odds.text(title_odds::kDriverColumns), expected.columns);
    EXPECT_EQ(odds.get(title_odds::kDriverList).markedItems, std::vector<int>{1});
    const std::vector<std::string>& teams = odds.get(title_odds::kTeamList).items;
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[1].substr(0, 9), "* MACLANE");
    EXPECT_EQ(odds.get(title_odds::kTeamList).markedItems, std::vector<int>{1});
}

TEST_F(TitleOddsScreen, OddsAreWorkedOutOnceAndAgainOnlyAfterTheWorldChanged) {
    ownATeam();
    ASSERT_TRUE(pressOdds());
    ASSERT_TRUE(titleOddsComputing(game));
    EXPECT_EQ(odds.text(title_odds::kStatus), "残り18戦を8通りシミュレーション中…");
    EXPECT_TRUE(drivers().empty());
    finish();
    EXPECT_FALSE(titleOddsComputing(game));
    EXPECT_EQ(drivers().size(), size_t(kDrivers));
    EXPECT_EQ(odds.get(title_odds::kTeamList).items.size(), size_t(kTeams));
    EXPECT_EQ(odds.text(title_odds::kStatus), "残り18戦を8通りシミュレーションした結果です");
    const std::vector<std::string> first = drivers();

    // Closed and opened again on the same world: the same odds, with nothing worked out.
    ASSERT_TRUE(game.click(title_odds::kClose));
    EXPECT_FALSE(odds.shown());
    ASSERT_TRUE(pressOdds());
    EXPECT_FALSE(titleOddsComputing(game));
    EXPECT_EQ(drivers(), first);
    // Pressed again while open: still nothing to work out.
    ASSERT_TRUE(pressOdds());
    EXPECT_FALSE(titleOddsComputing(game));

    // A driver's points change: the open window's button works the odds out anew.
    game.driver(5).pointsHistory[0] = 10;
    ASSERT_TRUE(pressOdds());
    ASSERT_TRUE(titleOddsComputing(game));
    EXPECT_TRUE(drivers().empty());
    finish();
    EXPECT_EQ(game.oddsCache.oddsKey, oddsWorldKey(game));
    EXPECT_NE(drivers(), first);
    EXPECT_NE(drivers().front().find(game.driver(5).name), std::string::npos);
}

TEST_F(TitleOddsScreen, ClosingTheWindowWhileComputingStopsTheComputation) {
    // Enough seasons that they cannot all be done before the window closes.
    game.oddsCache.settings.simulations = 100000;
    ownATeam();
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        ASSERT_TRUE(pressOdds());
        ASSERT_TRUE(titleOddsComputing(game));
        if (byCloseBox)
            ASSERT_TRUE(game.requestClose(kTitleOddsForm));
        else
            ASSERT_TRUE(game.click(title_odds::kClose));
        EXPECT_FALSE(titleOddsComputing(game));
        game.oddsCache.computation.wait();
        EXPECT_FALSE(game.oddsCache.computation.takeResult().has_value());
        EXPECT_LT(game.oddsCache.computation.simulationsDone(), 100000);
        pollTitleOdds(game);
        EXPECT_FALSE(game.oddsCache.odds.has_value());
        EXPECT_TRUE(drivers().empty());
    }
}

// A new game played to its first race: until the player has a team and two race
// drivers the window works nothing out and says why; from then on the rest of the
// season plays from every step.
TEST_F(TitleOddsScreen, OddsWaitForThePlayersTeamAndDriversAndThenPlayFromEveryStep) {
    ASSERT_TRUE(pressOdds());
    EXPECT_FALSE(titleOddsComputing(game));
    EXPECT_EQ(odds.text(title_odds::kStatus), "チームとドライバーが決まってから計算します");
    EXPECT_TRUE(drivers().empty());
    game.click(title_odds::kClose);

    int possibleFrom = -1;
    auto check = [&] {
        SCOPED_TRACE(game.state.dialogueStep);
        if (!titleOddsPossible(game)) {
            EXPECT_EQ(possibleFrom, -1) << "possible once, possible for good";
            return;
        }
        if (possibleFrom == -1)
            possibleFrom = game.state.dialogueStep;
        OddsSettings one;
        one.simulations = 1;
        one.threads = 1;
        EXPECT_NO_THROW(computeTitleOdds(game, one));
    };
    auto press = [&](MainControl c, bool answer = false) {
        host.answers = {answer};
        game.click(c);
        check();
    };
    auto confirmUntil = [&](Step step) {
        for (int i = 0; i < 200 && game.state.dialogueStep != stepNumber(step); ++i)
            press(main_screen::kConfirm);
    };
    confirmUntil(Step::BuyTeam);
    for (int i = 0; i < 3; ++i)
        press(main_screen::kTeamNext);
    press(main_screen::kConfirm, true);
    confirmUntil(Step::NegotiateFirstSeat);
    press(main_screen::kFirstDriverPrevious);
    press(main_screen::kConfirm, true);
    press(main_screen::kConfirm);
    press(main_screen::kSecondDriverPrevious);
    press(main_screen::kSecondDriverPrevious);
    press(main_screen::kConfirm, true);
    confirmUntil(Step::NegotiateTestSeat);
    press(main_screen::kTestDriverPrevious);
    press(main_screen::kConfirm, true);
    confirmUntil(Step::GoToFirstCircuit);
    EXPECT_GT(possibleFrom, 0);
    ASSERT_TRUE(pressOdds());
    EXPECT_TRUE(titleOddsComputing(game));
    finish();
    EXPECT_EQ(drivers().size(), size_t(kDrivers));
}

TEST_F(TitleOddsScreen, AWorldTheSeasonCannotBePlayedOnFromIsSaidSoWithoutOdds) {
    ownATeam();
    game.team(3).engineHistory[0] = 99; // no such engine maker
    ASSERT_TRUE(pressOdds());
    ASSERT_TRUE(titleOddsComputing(game));
    finish();
    EXPECT_FALSE(titleOddsComputing(game));
    EXPECT_EQ(odds.text(title_odds::kStatus), "この状況からは計算できません");
    EXPECT_TRUE(drivers().empty());
    EXPECT_FALSE(game.oddsCache.odds.has_value());
}

TEST_F(TitleOddsScreen, TheWindowGoesWithTheManagementScreen) {
    ownATeam();
    ASSERT_TRUE(pressOdds());
    game.unloadForm(kMainForm);
    EXPECT_FALSE(game.isLoaded(kTitleOddsForm));
    EXPECT_FALSE(titleOddsComputing(game));
}

} // namespace
} // namespace velora
