#include "NewGameFixture.h"
#include "engine/team/SeatExchanges.h"
#include "presentation/management/Pickers.h"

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
        game.driver(2).pointsHistory[0] = 12;
        game.driver(3).condition = 1.01;
        game.driver(21).teamHistory[0] = 1;
        game.mainVars.contracted[21] = 1;
        game.events.on(kMainForm, ControlName{"Command28"},
                       [this](Game& g) { constructorsListedFor = g.mainVars.viewedSeason; });
        for (const char* b : {"Command5", "Command9", "Command10", "Command18", "Combo1", "Combo2"})
            screen().setEnabled(ControlName{b}, true);
        game.mainVars.viewedSeason = 4;
        screen().setText(ControlName{"Frame4"}, "4シーズン前");
        screen().setText(ControlName{"Combo1"}, "T3");
        screen().setText(ControlName{"Combo2"}, "D7");
        screen().setText(ControlName{"Label5(3)"}, "x");
        screen().setText(ControlName{"Label5(1)"}, "y");
        screen().setText(ControlName{"Label5(4)"}, "z");
    }

    void expectStandingsReset() {
        EXPECT_FALSE(screen().enabled("Command10"));
        EXPECT_FALSE(screen().enabled("Command18"));
        EXPECT_FALSE(screen().enabled("Combo1"));
        EXPECT_FALSE(screen().enabled("Combo2"));
        EXPECT_EQ(game.mainVars.viewedSeason, 0);
        EXPECT_EQ(constructorsListedFor, 0);
        EXPECT_EQ(screen().text("Frame4"), "今シーズン");
        EXPECT_EQ(screen().text("Combo1"), "チーム");
        EXPECT_EQ(screen().text("Combo2"), "ドライバー");
        EXPECT_EQ(screen().text("Label5(3)"), "");
        EXPECT_EQ(screen().text("Label5(1)"), "");
        EXPECT_EQ(screen().text("Label5(4)"), "");
    }
};

TEST_F(SeatExchangeTest, FirstAndSecondExchangeWholeRecordsAndKeepTheSeats) {
    const DriverRecord before2 = game.driver(2);
    const DriverRecord before3 = game.driver(3);
    const DriverRecord before40 = game.driver(kNoDriver);
    ASSERT_TRUE(click("Command5"));
    EXPECT_EQ(game.team(1).firstDriver, 2);
    EXPECT_EQ(game.team(1).secondDriver, 3);
    EXPECT_EQ(game.driver(2).name, "D3");
    EXPECT_EQ(game.driver(2).condition, before3.condition);
    EXPECT_EQ(game.driver(2).driverNo, before3.driverNo);
    EXPECT_EQ(game.driver(3).name, "D2");
    EXPECT_EQ(game.driver(3).pointsHistory, before2.pointsHistory);
    EXPECT_EQ(game.driver(kNoDriver).name, before40.name);
    EXPECT_EQ(game.mainVars.contracted[21], 1); // contract flags stay with the entries

    EXPECT_EQ(screen().text("Label3(20)"), "D3");
    EXPECT_EQ(screen().text("Label3(21)"), "D2");
    EXPECT_EQ(screen().get("Image4(0)").picture, game.picture("3.gif"));
    EXPECT_EQ(screen().get("Image4(1)").picture, game.picture("2.gif"));
    EXPECT_EQ(game.mainVars.firstDriverCursor, 2);
    EXPECT_EQ(game.mainVars.secondDriverCursor, 3);
    EXPECT_EQ(game.mainVars.testDriverCursor, 1);
    EXPECT_EQ(line(), "ファーストドライバーとセカンドドライバーを交替しました。");
    expectStandingsReset();
}

TEST_F(SeatExchangeTest, SecondAndTestExchange) {
    ASSERT_TRUE(click("Command9"));
    EXPECT_EQ(game.team(1).secondDriver, 3);
    EXPECT_EQ(game.team(1).testDriver, 21);
    EXPECT_EQ(game.driver(3).name, "D21");
    EXPECT_EQ(game.driver(21).name, "D3");
    EXPECT_EQ(game.driver(2).name, "D2");
    EXPECT_EQ(screen().text("Label3(21)"), "D21");
    EXPECT_EQ(screen().text("Label3(0)"), "D3");
    EXPECT_EQ(screen().get("Image4(3)").picture, game.picture("3.gif"));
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
    reorderRivalSeats(game);
    EXPECT_EQ(game.driver(0).name, "D0");
    EXPECT_EQ(game.driver(20).name, "D20");
}

} // namespace
} // namespace velora::test
