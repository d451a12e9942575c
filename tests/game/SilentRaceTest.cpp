// The race nobody watches is the watched race without its presentation: with the
// same world and the same clock readings it ends exactly as the race window's does.
#include "RaceFixture.h"
#include "management/PitPlanning.h"
#include "race/RaceRun.h"
#include "race/RaceWeekend.h"
#include "screens/RaceScreenControls.h"

namespace velora::test {
namespace {

// A clock that never moves: the watched race's waits then change no draw, so the
// race nobody watches can be given the very same readings.
constexpr double kStillSeconds = 40000.125;

class StillClockHost : public FakeHost {
public:
    double secondsSinceMidnight() override { return kStillSeconds; }
};

class StillClock : public DrawClock {
public:
    double secondsSinceMidnight() override { return kStillSeconds; }
};

class SilentRace : public ::testing::TestWithParam<int> {
protected:
    StillClockHost host;
    Game game{host};
};

TEST_P(SilentRace, EndsAsTheWatchedRaceDoes) {
    createWorld(game);
    racePlayerTeamZero(game, static_cast<int16_t>(GetParam()));
    game.state.mainScreenReady = 1;
    // The player's cars stop too, so the stops' laps and words are in the race.
    game.playerTeam().pitPlanCount = 2;
    planRivalStops(game, game);
    planStops(game, game, game.playerTeam());
    GameWorld silent = game;

    game.showForm(kRaceForm);
    ASSERT_TRUE(game.click(kRaceForm, race_screen::kStart));
    StillClock clock;
    RaceObserver nobody;
    RaceRun run{silent, clock, nobody};
    runRace(run);

    const RaceState& watched = game.race;
    EXPECT_EQ(silent.race.order, watched.order);
    EXPECT_EQ(silent.race.totalTime, watched.totalTime);
    EXPECT_EQ(silent.race.pitCount, watched.pitCount);
    EXPECT_EQ(silent.race.carState, watched.carState);
    EXPECT_EQ(silent.race.racePoints, watched.racePoints);
    EXPECT_EQ(silent.race.positionHistory, watched.positionHistory);
    EXPECT_EQ(silent.state.retireCause, game.state.retireCause);
    EXPECT_EQ(silent.state.racePoints1, game.state.racePoints1);
    EXPECT_EQ(silent.state.racePoints2, game.state.racePoints2);
    EXPECT_EQ(silent.random.state(), game.random.state());
    for (int d = 0; d < kDrivers; ++d)
        EXPECT_EQ(silent.driver(d).pointsHistory[0], game.driver(d).pointsHistory[0]) << d;
    for (int t = 0; t < kTeams; ++t)
        EXPECT_EQ(silent.team(t).pointsHistory[0], game.team(t).pointsHistory[0]) << t;
    const CourseRecord& course = game.tables.courses.at(watched.courseNo);
    EXPECT_EQ(silent.tables.courses.at(watched.courseNo).recordLapMs, course.recordLapMs);
    EXPECT_EQ(silent.tables.courses.at(watched.courseNo).recordDriver, course.recordDriver);
}

// Rounds of different lengths; between them they have stops, duels and retirements.
INSTANTIATE_TEST_SUITE_P(Rounds, SilentRace, ::testing::Values(0, 4, 9, 17));

} // namespace
} // namespace velora::test
