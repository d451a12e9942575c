// The race nobody watches is the watched race without its presentation: with the
// same world and the same clock readings it ends exactly as the race window's does.
#include "RaceFixture.h"
#include "engine/race/RaceRun.h"
#include "engine/race/RaceWeekend.h"
#include "engine/team/PitPlanning.h"
#include "presentation/screens/RaceScreenControls.h"

#include <optional>

namespace velora::test {
namespace {

// A clock that never moves: the watched race's waits then change no draw, so the
// race nobody watches can be given the very same readings.
constexpr double kStillSeconds = 40000.125;

// Keeps the world as it stands in the pause after "GOAL!", once the totals are in:
// the way back to the management screen moves on to the results' own steps.
class StillClockHost : public FakeHost {
public:
    Game* game = nullptr;
    std::optional<GameWorld> atGoal;
    double secondsSinceMidnight() override { return kStillSeconds; }
    void waitMs(long ms) override {
        FakeHost::waitMs(ms);
        if (ms == kGoalPauseMs && game)
            atGoal = *game;
    }
    static constexpr long kGoalPauseMs = 5000;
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

    host.game = &game;
    game.showForm(kRaceForm);
    ASSERT_TRUE(game.click(race_screen::kStart));
    ASSERT_TRUE(host.atGoal.has_value());
    const GameWorld& watchedWorld = *host.atGoal;
    StillClock clock;
    RaceObserver nobody;
    RaceRun run{silent, clock, nobody};
    runRace(run);

    const RaceState& watched = watchedWorld.race;
    EXPECT_EQ(silent.race.order, watched.order);
    EXPECT_EQ(silent.race.totalTime, watched.totalTime);
    EXPECT_EQ(silent.race.pitCount, watched.pitCount);
    EXPECT_EQ(silent.race.carState, watched.carState);
    EXPECT_EQ(silent.race.racePoints, watched.racePoints);
    EXPECT_EQ(silent.race.positionHistory, watched.positionHistory);
    EXPECT_EQ(silent.state.retireCause, watchedWorld.state.retireCause);
    EXPECT_EQ(silent.state.racePoints1, watchedWorld.state.racePoints1);
    EXPECT_EQ(silent.state.racePoints2, watchedWorld.state.racePoints2);
    EXPECT_EQ(silent.random.state(), watchedWorld.random.state());
    for (int d = 0; d < kDrivers; ++d)
        EXPECT_EQ(silent.driver(d).pointsHistory[0], watchedWorld.driver(d).pointsHistory[0]) << d;
    for (int t = 0; t < kTeams; ++t)
        EXPECT_EQ(silent.team(t).pointsHistory[0], watchedWorld.team(t).pointsHistory[0]) << t;
    const CourseRecord& course = watchedWorld.tables.courses.at(watched.courseNo);
    EXPECT_EQ(silent.tables.courses.at(watched.courseNo).recordLapMs, course.recordLapMs);
    EXPECT_EQ(silent.tables.courses.at(watched.courseNo).recordDriver, course.recordDriver);
}

// Rounds of different lengths; between them they have stops, duels and retirements.
INSTANTIATE_TEST_SUITE_P(Rounds, SilentRace, ::testing::Values(0, 4, 9, 17));

} // namespace
} // namespace velora::test
