// The race nobody watches and the title odds built on it: how many seasons can be
// played on in the time a player waits for the odds window.
#include "BenchWorld.h"
#include "engine/race/RaceRun.h"
#include "engine/race/RaceWeekend.h"
#include "engine/team/PitPlanning.h"
#include "odds/OddsComputation.h"
#include "odds/SimulationClock.h"
#include "presentation/steps/Step.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velora;
using namespace velora::bench;

// The opening world with the player owning team 0, after the first race: 17 to go.
GameWorld openingWorld() {
    InstantHost host;
    Game game(host);
    openWithTeamZero(game);
    game.state.dialogueStep = stepNumber(Step::PrepareNextRace);
    return game;
}

// One 58-lap race at round 0 with nobody watching: qualifying, every lap, the totals.
void BM_SilentRace(benchmark::State& state) {
    const GameWorld start = openingWorld();
    SimulationClock clock(1);
    GameWorld world = start;
    RaceObserver nobody;
    RaceRun run{world, clock, nobody};
    planRivalStops(world, clock);
    for (auto _ : state) {
        state.PauseTiming();
        world = start;
        state.ResumeTiming();
        runRace(run);
        benchmark::DoNotOptimize(world.race.totalTime);
    }
}
BENCHMARK(BM_SilentRace)->Unit(benchmark::kMillisecond);

// The odds after the first race: 17 rounds to play, 2000 times, on every core.
void BM_TitleOddsAfterRoundOne(benchmark::State& state) {
    const GameWorld start = openingWorld();
    OddsSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(computeTitleOdds(start, settings));
}
BENCHMARK(BM_TitleOddsAfterRoundOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
