// The race's aftermath is one sequence: the secretary's steps take its stages one
// press at a time, the title odds all at once, and both must leave the same world.
#include "engine/season/RaceAftermath.h"
#include "SavePlay.h"
#include "data/SaveCodec.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/steps/Step.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace velora {
namespace {

// A clock that never moves: the draws then depend only on their order, so the same
// rules in the same order draw the same numbers whoever runs them.
class FrozenClockHost : public test::PlayOnHost {
public:
    void waitMs(long) override {}
    void pauseWithoutEvents(long) override {}
};

class FrozenClock : public DrawClock {
public:
    explicit FrozenClock(double seconds) : seconds_(seconds) {}
    double secondsSinceMidnight() override { return seconds_; }

private:
    double seconds_;
};

std::string corpusFile(const std::string& name) {
    std::ifstream in(std::string(VELORA_SAVE_CORPUS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The world as the save file holds it, with the step left out: the engine does not
// move the secretary on.
std::vector<std::string> worldLines(const GameWorld& world, int16_t step) {
    GameState state = world.state;
    state.dialogueStep = step;
    return saveFileLines(world.tables, state);
}

struct PlayedAftermaths {
    int compared = 0;
    int seasonEnds = 0;
};

// Plays on from the save, pressing confirm and starting every race. Whenever the
// secretary is about to report the first car's result, a copy of the world runs the
// rest of the aftermath in the engine; when the steps have run it too, both worlds
// must be the same.
PlayedAftermaths playAndCompare(const std::string& save, int races) {
    FrozenClockHost host;
    Game game(host);
    test::loadAndPlayOn(game, corpusFile(save), 0, 0);
    PlayedAftermaths played;
    std::optional<GameWorld> engineWorld;
    int racesRun = 0;
    for (int press = 0; press < 20000 && racesRun <= races; ++press) {
        if (game.calendar.phase != SeasonPhase::Aftermath && engineWorld) {
            EXPECT_EQ(worldLines(game, game.state.dialogueStep),
                      worldLines(*engineWorld, game.state.dialogueStep))
                << "after round " << engineWorld->state.round;
            EXPECT_EQ(game.calendar, engineWorld->calendar);
            played.compared += 1;
            played.seasonEnds += game.calendar.phase == SeasonPhase::SeasonOver ? 1 : 0;
            engineWorld.reset();
        }
        if (game.state.dialogueStep == stepNumber(Step::FirstCarResult) && !engineWorld) {
            engineWorld.emplace(game);
            FrozenClock clock(host.secondsSinceMidnight());
            completeAftermath(*engineWorld, clock);
        }
        if (game.screens.race.shown()) {
            if (!game.click(race_screen::kStart))
                break;
            ++racesRun;
        } else if (!game.click(main_screen::kConfirm)) {
            break;
        }
    }
    return played;
}

TEST(RaceAftermath, TheSecretarysStepsLeaveTheWorldTheEngineLeaves) {
    struct Case {
        const char* save;
        int races;
        int seasonEnds;
    };
    // From a season's opening through several rounds, and from the last rounds of a
    // season through its end into the next.
    const Case cases[] = {{"season1-opening.if1", 4, 0}, {"season2-round17.if1", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        const PlayedAftermaths played = playAndCompare(c.save, c.races);
        EXPECT_GE(played.compared, c.races - 1);
        EXPECT_EQ(played.seasonEnds, c.seasonEnds);
    }
}

TEST(RaceAftermath, PrizeMoneyIsTenAPointForAFinishingPlaceOnly) {
    const struct {
        int16_t outcome;
        int prize;
    } cases[] = {{10, 100}, {8, 80}, {1, 10}, {0, 0}, {kRetiredOutcome, 0},
                 {7, 0},    {9, 0},  {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(prizeMoney(c.outcome), c.prize) << "outcome " << c.outcome;
}

TEST(RaceAftermath, AStageRunsOnlyWhenItIsNextAndOnlyOnce) {
    GameWorld world;
    FrozenClock clock(36000.0);
    world.state.round = 3;
    world.state.money = 50;
    world.state.racePoints1 = 6;
    EXPECT_FALSE(runAftermathStage(world, clock, AftermathStage::BackFromRace))
        << "no race has been run";
    beginAftermath(world);
    EXPECT_FALSE(runAftermathStage(world, clock, AftermathStage::FirstCarPrize));
    EXPECT_TRUE(runAftermathStage(world, clock, AftermathStage::BackFromRace));
    EXPECT_EQ(world.state.money, 60);
    EXPECT_TRUE(runAftermathStage(world, clock, AftermathStage::FirstCarPrize));
    EXPECT_FALSE(runAftermathStage(world, clock, AftermathStage::FirstCarPrize));
    EXPECT_EQ(world.state.money, 120);
    EXPECT_EQ(world.state.racePoints1, 0);
    EXPECT_EQ(racesRun(world), 4);
    completeAftermath(world, clock);
    EXPECT_EQ(world.state.round, 4);
    EXPECT_EQ(world.calendar.phase, SeasonPhase::BeforeRace);
    EXPECT_EQ(racesRun(world), 4);
}

TEST(RaceAftermath, TheLastRoundsAftermathEndsTheSeason) {
    GameWorld world;
    FrozenClock clock(36000.0);
    world.state.round = kRounds - 1;
    beginAftermath(world);
    completeAftermath(world, clock);
    EXPECT_EQ(world.state.round, kRounds - 1) << "no round after the last";
    EXPECT_EQ(world.calendar.phase, SeasonPhase::SeasonOver);
    EXPECT_EQ(remainingRounds(world), 0);
    EXPECT_FALSE(rivalDevelopmentPending(world));
}

} // namespace
} // namespace velora
