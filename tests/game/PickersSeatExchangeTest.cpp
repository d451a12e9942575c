/*
 * Checks that the seat-swap buttons exchange whole driver records between two entries while the
 * team's seat numbers stay put, then refresh the panels and reset the standings view. It also
 * checks that reorderRivalSeats reorders rival teams' drivers by pace. The fixture gives team 1
 * entries 2, 3 and 21 with distinguishing data, enables the buttons a reset must disable, and
 * moves the standings to four seasons back with non-default captions. A handler on the
 * constructors' table records the viewed season at each redraw, so expectStandingsReset can
 * require that the table was redrawn after the view returned to season 0.
 */
#include "NewGameFixture.h"
#include "engine/team/SeatExchanges.h"
#include "presentation/management/Pickers.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

class SeatExchangeTest : public NewGameFixture {
protected:
    int constructorsListedFor = -1; // the viewed season when the constructors' table was drawn

    void SetUp() override {
        NewGameFixture::SetUp();
        game.state.playerTeam = 1;
        TeamRecord& t = game.team(1);
        t.firstDriver = 2;
        t.secondDriver = 3;
        t.testDriver = 21;
        // Distinct points and condition on entries 2 and 3 show that fields beyond the name travel
        // with an exchange.
        game.driver(2).pointsHistory[0] = 12;
        game.driver(3).condition = 1.01;
        // Entry 21 is marked as team 1's and contracted, so its flag can be checked after the
        // records move.
        game.driver(21).teamHistory[0] = 1;
        game.mainVars.contracted[21] = 1;
        game.events.on(kMainForm, main_screen::kConstructorsStandings,
                       [this](Game& g) { constructorsListedFor = g.mainVars.viewedSeason; });
        for (MainControl b : {main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap,
                              main_screen::kOlderSeason, main_screen::kNewerSeason,
                              main_screen::kTeamRecord, main_screen::kDriverRecord})
            screen().setEnabled(b, true);
        game.mainVars.viewedSeason = 4;
        screen().setText(main_screen::kStandingsFrame, "4シーズン前");
        screen().setText(main_screen::kTeamRecord, "T3");
        screen().setText(main_screen::kDriverRecord, "D7");
        screen().setText(main_screen::kFirstDriverSpeech, "x");
        screen().setText(main_screen::kSecondDriverSpeech, "y");
        screen().setText(main_screen::kTestDriverSpeech, "z");
    }

    void expectStandingsReset() {
        EXPECT_FALSE(screen().enabled(main_screen::kOlderSeason));
        EXPECT_FALSE(screen().enabled(main_screen::kNewerSeason));
        EXPECT_FALSE(screen().enabled(main_screen::kTeamRecord));
        EXPECT_FALSE(screen().enabled(main_screen::kDriverRecord));
        EXPECT_EQ(game.mainVars.viewedSeason, 0);
        EXPECT_EQ(constructorsListedFor, 0);
        EXPECT_EQ(screen().text(main_screen::kStandingsFrame), "今シーズン");
        EXPECT_EQ(screen().text(main_screen::kTeamRecord), "チーム");
        EXPECT_EQ(screen().text(main_screen::kDriverRecord), "ドライバー");
        EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "");
        EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech), "");
        EXPECT_EQ(screen().text(main_screen::kTestDriverSpeech), "");
    }
};

TEST_F(SeatExchangeTest, FirstAndSecondExchangeWholeRecordsAndKeepTheSeats) {
    const DriverRecord before2 = game.driver(2);
    const DriverRecord before3 = game.driver(3);
    // The spare entry kNoDriver is copied first to prove an exchange leaves it alone.
    const DriverRecord before40 = game.driver(kNoDriver);
    ASSERT_TRUE(click(main_screen::kFirstDriverSwap));
    // The seat numbers stay 2 and 3; only the records in those entries trade places.
    EXPECT_EQ(game.team(1).firstDriver, 2);
    EXPECT_EQ(game.team(1).secondDriver, 3);
    EXPECT_EQ(game.driver(2).name, "D3");
    EXPECT_EQ(game.driver(2).condition, before3.condition);
    EXPECT_EQ(game.driver(2).driverNo, before3.driverNo);
    EXPECT_EQ(game.driver(3).name, "D2");
    EXPECT_EQ(game.driver(3).pointsHistory, before2.pointsHistory);
    EXPECT_EQ(game.driver(kNoDriver).name, before40.name);
    EXPECT_EQ(game.mainVars.contracted[21], 1); // contract flags stay with the entries

    EXPECT_EQ(screen().text(main_screen::kFirstDriverName), "D3");
    EXPECT_EQ(screen().text(main_screen::kSecondDriverName), "D2");
    // Pictures follow the moved record, so entry 2 now shows 3.gif.
    EXPECT_EQ(screen().get(main_screen::kFirstDriverPicture).picture, game.picture("3.gif"));
    EXPECT_EQ(screen().get(main_screen::kSecondDriverPicture).picture, game.picture("2.gif"));
    // The cursors point at the seats again. The test cursor is 1 because entry 21 is test
    // candidate 21 - 20.
    EXPECT_EQ(game.mainVars.firstDriverCursor, 2);
    EXPECT_EQ(game.mainVars.secondDriverCursor, 3);
    EXPECT_EQ(game.mainVars.testDriverCursor, 1);
    EXPECT_EQ(line(), "ファーストドライバーとセカンドドライバーを交替しました。");
    expectStandingsReset();
}

TEST_F(SeatExchangeTest, SecondAndTestExchange) {
    ASSERT_TRUE(click(main_screen::kSecondDriverSwap));
    EXPECT_EQ(game.team(1).secondDriver, 3);
    EXPECT_EQ(game.team(1).testDriver, 21);
    EXPECT_EQ(game.driver(3).name, "D21");
    EXPECT_EQ(game.driver(21).name, "D3");
    // Entry 2 is untouched when the second and test drivers trade.
    EXPECT_EQ(game.driver(2).name, "D2");
    EXPECT_EQ(screen().text(main_screen::kSecondDriverName), "D21");
    EXPECT_EQ(screen().text(main_screen::kTestDriverName), "D3");
    EXPECT_EQ(screen().get(main_screen::kTestDriverPicture).picture, game.picture("3.gif"));
    EXPECT_EQ(line(), "セカンドドライバーとテストドライバーを交替しました。");
    expectStandingsReset();
}

// Paces are straight x condition x corner, lower is faster. Seats: first 0, second 1, test 20.
TEST_F(NewGameFixture, ReorderRivalSeatsPutsTheFastestInFront) {
    struct Case {
        const char* name;
        double first, second, test;
        const char* expected[3]; // names in entries first, second, test afterwards
    };
    const Case cases[] = {
        {"test fastest", 1.03, 1.02, 1.01, {"D20", "D0", "D1"}},
        {"second fastest", 1.02, 1.01, 1.03, {"D1", "D0", "D20"}},
        {"already ordered", 1.01, 1.02, 1.03, {"D0", "D1", "D20"}},
        {"second slower than test only", 1.01, 1.03, 1.02, {"D0", "D20", "D1"}},
        {"first slowest, others unordered", 1.03, 1.01, 1.02, {"D1", "D0", "D20"}},
        {"equal paces exchange nothing", 1.02, 1.02, 1.02, {"D0", "D1", "D20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // buildWorld restores the records for each case, since the reorder exchanges them.
        buildWorld();
        game.state.playerTeam = 5;
        for (int t : {4, 5}) {
            game.team(t).firstDriver = 0;
            game.team(t).secondDriver = 1;
            game.team(t).testDriver = 20;
        }
        // Team 4 owns the entries; team 5 (the player's) names the same ones and is skipped.
        game.driver(0).condition = c.first;
        game.driver(1).condition = c.second;
        game.driver(20).condition = c.test;
        for (int t = 0; t < kTeams; ++t)
            if (t != 4 && t != 5)
                game.team(t).firstDriver = game.team(t).secondDriver = game.team(t).testDriver =
                    static_cast<int16_t>(30 + t); // one spare entry each: nothing to exchange
        // The expected names fit one pass: second and test trade when the test driver is strictly
        // faster, then first and second trade when the second is strictly faster. For "test
        // fastest", D20 (1.01) passes D1 (1.02) and then D0 (1.03), giving D20, D0, D1; D0 and D1
        // are not compared again.
        reorderRivalSeats(game);
        EXPECT_EQ(game.driver(0).name, c.expected[0]);
        EXPECT_EQ(game.driver(1).name, c.expected[1]);
        EXPECT_EQ(game.driver(20).name, c.expected[2]);
    }
}

TEST_F(NewGameFixture, ReorderRivalSeatsLeavesThePlayersTeamAlone) {
    game.state.playerTeam = 5;
    for (int t = 0; t < kTeams; ++t) {
        game.team(t).firstDriver = game.team(t).secondDriver = game.team(t).testDriver =
            static_cast<int16_t>(30 + t);
    }
    game.team(5).firstDriver = 0;
    game.team(5).secondDriver = 1;
    game.team(5).testDriver = 20;
    game.driver(0).condition = 1.05;
    game.driver(20).condition = 0.95;
    // Team 5's test driver is faster than its first driver, yet nothing moves because team 5 is
    // the player's.
    reorderRivalSeats(game);
    EXPECT_EQ(game.driver(0).name, "D0");
    EXPECT_EQ(game.driver(20).name, "D20");
}

} // namespace
} // namespace velora::test
