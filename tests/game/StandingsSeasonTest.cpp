// The season roll-over and the standing comparisons.
#include "FakeHost.h"
#include "engine/season/SeasonEnd.h"
#include "presentation/management/Standings.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/NextSeason.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// Every history slot of every entry, including the entries past the ten teams and the thirty
// drivers, gets owner × 100 + slot, so after the roll-over each slot shows where it came from:
// team 3's slot 5 holds 305, and its slot 6 must read 305 afterwards.
class SeasonRolloverTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    ScreenModel& screen = game.screens.main;

    void SetUp() override {
        game.state.appFolder = "/game";
        game.state.season = 4;
        game.state.money = 250;
        game.state.round = 17;
        // Course 0's country feeds the round title checked in OpensTheNewSeasonOnScreen.
        game.tables.courses[0].country = "オーストラリア";
        // Every entry tells where it came from: owner × 100 + entry.
        for (int t = 0; t < kTeamEntries; ++t) {
            TeamRecord& team = game.team(t);
            for (int k = 0; k < kHistoryLen; ++k) {
                team.pointsHistory[k] = static_cast<int16_t>(t * 100 + k);
                team.engineHistory[k] = t * 100 + k;
                team.recordHistory[k] = "t" + std::to_string(t * 100 + k);
            }
        }
        for (int d = 0; d < kDriverEntries; ++d) {
            DriverRecord& driver = game.driver(d);
            for (int k = 0; k < kHistoryLen; ++k) {
                driver.pointsHistory[k] = static_cast<int16_t>(d * 100 + k);
                driver.teamHistory[k] = static_cast<int16_t>(d * 100 + k);
                driver.recordHistory[k] = "d" + std::to_string(d * 100 + k);
            }
        }
    }
};

TEST_F(SeasonRolloverTest, EveryHistoryMovesOneSeasonBack) {
    startNewSeason(game);
    for (int t = 0; t < kTeamEntries; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const TeamRecord& team = game.team(t);
        const bool plays = t < kTeams;
        for (int k = 0; k < kHistoryLen; ++k) {
            SCOPED_TRACE(k);
            // Entry 20 is never written; entries 1..19 take the one before.
            const int from = plays && k >= 1 && k <= 19 ? k - 1 : k;
            EXPECT_EQ(team.engineHistory[k], t * 100 + from);
            // For playing entries only points and record text restart at slot 0; engine slot 0
            // keeps its old value, since from is 0 there.
            if (plays && k == 0) {
                EXPECT_EQ(team.pointsHistory[0], 0);
                EXPECT_EQ(team.recordHistory[0], "0");
            } else {
                EXPECT_EQ(team.pointsHistory[k], t * 100 + from);
                EXPECT_EQ(team.recordHistory[k], "t" + std::to_string(t * 100 + from));
            }
        }
    }
    for (int d = 0; d < kDriverEntries; ++d) {
        SCOPED_TRACE("driver " + std::to_string(d));
        const DriverRecord& driver = game.driver(d);
        const bool exists = d < kDrivers;
        for (int k = 0; k < kHistoryLen; ++k) {
            SCOPED_TRACE(k);
            const int from = exists && k >= 1 && k <= 19 ? k - 1 : k;
            EXPECT_EQ(driver.teamHistory[k], d * 100 + from); // entry 0 keeps the team
            if (exists && k == 0) {
                EXPECT_EQ(driver.pointsHistory[0], 0);
                EXPECT_EQ(driver.recordHistory[0], "0");
            } else {
                EXPECT_EQ(driver.pointsHistory[k], d * 100 + from);
                EXPECT_EQ(driver.recordHistory[k], "d" + std::to_string(d * 100 + from));
            }
        }
    }
}

// The season goes 4 to 5 and money rises by 100, from 250 to 350. The round resets to 0 while the
// title reads Rd.1, so the shown round is one higher than the stored one.
TEST_F(SeasonRolloverTest, OpensTheNewSeasonOnScreen) {
    openNewSeason(game);
    EXPECT_EQ(game.state.season, 5);
    EXPECT_EQ(screen.text(main_screen::kSeasonHeader), "5年目");
    EXPECT_EQ(game.state.money, 350);
    EXPECT_EQ(screen.text(main_screen::kMoney), "350 i");
    EXPECT_EQ(game.state.round, 0);
    EXPECT_EQ(screen.text(main_screen::kRoundTitle), "  Rd.1オーストラリアGP");
    EXPECT_EQ(screen.get(main_screen::kCoursePicture).picture, game.coursePicture(0));
}

// Team t ends the old season on 10 × t points with engine t, so after the roll-over team 9's row
// for one season back reads 90 points and E9.
TEST_F(SeasonRolloverTest, LastSeasonShowsInTheConstructorsViewAfterwards) {
    for (int t = 0; t < kTeams; ++t) {
        game.team(t).name = "T" + std::to_string(t);
        game.team(t).pointsHistory[0] = static_cast<int16_t>(10 * t);
        game.team(t).engineHistory[0] = t;
    }
    for (int e = 0; e < kEngines; ++e)
        game.tables.engines[e].name = "E" + std::to_string(e);
    startNewSeason(game);
    for (int t = 0; t < kTeams; ++t) {
        // Writing new engines into slot 0 shows that the view of last season takes the engine from
        // slot 1 and not from slot 0.
        game.team(t).engineHistory[0] = 11 - t; // the new season's contracts
        EXPECT_EQ(game.team(t).pointsHistory[0], 0);
    }
    listConstructorPoints(game, 1);
    const auto rows = game.screens.main.get(main_screen::kStandingsList).items;
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), " 90---T9・E9");
    EXPECT_EQ(rows.back(), "  0---T0・E0");
}

// Points of the ten teams, the subject's index, and what the comparison finds.
struct ComparisonCase {
    const char* name;
    std::vector<int16_t> points;
    int subject;
    StandingResult expected;
};

// Takes the fields in StandingResult's declared order, so the expected lines of kComparisons read
// as ahead, behind, tied, the three counts, then the two tie counts.
StandingResult result(int ahead, int behind, int tied, int countAhead, int countBehind,
                      int countTied, int aheadTies, int behindTies) {
    return {static_cast<int16_t>(ahead),       static_cast<int16_t>(behind),
            static_cast<int16_t>(tied),        static_cast<int16_t>(countAhead),
            static_cast<int16_t>(countBehind), static_cast<int16_t>(countTied),
            static_cast<int16_t>(aheadTies),   static_cast<int16_t>(behindTies)};
}

// Fields are compared one by one so a failure names the field that differs.
void expectResult(const StandingResult& actual, const StandingResult& expected) {
    EXPECT_EQ(actual.nearestAhead, expected.nearestAhead);
    EXPECT_EQ(actual.nearestBehind, expected.nearestBehind);
    EXPECT_EQ(actual.tied, expected.tied);
    EXPECT_EQ(actual.countAhead, expected.countAhead);
    EXPECT_EQ(actual.countBehind, expected.countBehind);
    EXPECT_EQ(actual.countTied, expected.countTied);
    EXPECT_EQ(actual.aheadTieCount, expected.aheadTieCount);
    EXPECT_EQ(actual.behindTieCount, expected.behindTieCount);
}

// Indices left unset by a comparison keep the previous value; every case starts from
// nearestAhead 7, nearestBehind 8, tied 9.
const std::vector<ComparisonCase> kComparisons = {
    {"middle of the field, ties both sides",
     {10, 20, 20, 5, 15, 15, 3, 15, 30, 0},
     4,
     result(1, 0, 7, 3, 4, 2, 2, 1)},
    {"leader with others level on the nearest pursuer",
     {50, 40, 40, 40, 1, 0, 0, 0, 0, 0},
     0,
     result(7, 1, 9, 0, 9, 0, 5, 3)},
    {"last place", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 9, result(0, 8, 9, 9, 0, 0, 1, 1)},
    {"everybody level at the start of a season",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     9,
     result(7, 8, 8, 0, 0, 9, 10, 10)},
    {"gaps of 1000 or more are never the nearest",
     {1000, 0, 999, 2000, 0, 0, 0, 0, 0, 0},
     0,
     result(7, 2, 9, 1, 8, 0, 7, 1)},
};

// The preset 7, 8, 9 is written again before each case, so an index that a comparison leaves unset
// shows up as the preset value.
TEST(StandingComparisons, TeamAgainstTheOtherTeams) {
    test::FakeHost host;
    Game game{host};
    for (const ComparisonCase& c : kComparisons) {
        SCOPED_TRACE(c.name);
        game.state.playerTeam = static_cast<int16_t>(c.subject);
        for (int t = 0; t < kTeams; ++t)
            game.team(t).pointsHistory[0] = c.points[t];
        // In the first case team 4 has 15 points. Ahead are 20, 20 and 30, so three teams; the
        // nearest is 20, given as index 1, the lower of the two teams on it, and aheadTies is 2.
        // Behind are 10, 5, 3 and 0, four teams; the nearest is index 0, and behindTies is 1.
        // Teams 5 and 7 are level, and tied reads 7.
        game.mainVars.standing.team = result(7, 8, 9, 0, 0, 0, 0, 0);
        compareTeamStanding(game);
        expectResult(game.mainVars.standing.team, c.expected);
    }
}

// The same cases for each of the three drivers, on drivers 0..9, with drivers 10..29
// on 5000 points: twenty more ahead, none of them near enough to be the nearest.
TEST(StandingComparisons, EachDriverAgainstTheThirtyDrivers) {
    // Drivers 10..29 get 5000 points, at least 3000 above any case's points, so they add twenty to
    // countAhead but never become the nearest.
    test::FakeHost host;
    Game game{host};
    game.state.playerTeam = 3;
    // Each seat bundles, through pointers to members, the team field holding its driver, the
    // comparison that reads that seat, and where the result is stored, so one loop covers all
    // three seats.
    struct Seat {
        const char* name;
        int16_t TeamRecord::*seat;
        void (*compare)(Game&);
        StandingResult StandingComparison::*result;
    };
    const std::vector<Seat> seats = {
        {"first", &TeamRecord::firstDriver, compareFirstDriverStanding,
         &StandingComparison::firstDriver},
        {"second", &TeamRecord::secondDriver, compareSecondDriverStanding,
         &StandingComparison::secondDriver},
        {"test", &TeamRecord::testDriver, compareTestDriverStanding,
         &StandingComparison::testDriver},
    };
    for (const Seat& seat : seats) {
        for (const ComparisonCase& c : kComparisons) {
            SCOPED_TRACE(std::string(seat.name) + ": " + c.name);
            for (int d = 0; d < kDrivers; ++d)
                game.driver(d).pointsHistory[0] = d < 10 ? c.points[d] : 5000;
            for (const Seat& other : seats)
                game.team(3).*other.seat = 15; // only the seat compared may matter
            game.team(3).*seat.seat = static_cast<int16_t>(c.subject);
            // Only this seat's result is preset; the other two are not looked at for this seat.
            game.mainVars.standing.*seat.result = result(7, 8, 9, 0, 0, 0, 0, 0);
            seat.compare(game);
            StandingResult expected = c.expected;
            expected.countAhead = static_cast<int16_t>(expected.countAhead + 20);
            expectResult(game.mainVars.standing.*seat.result, expected);
        }
    }
}

} // namespace
} // namespace velora
