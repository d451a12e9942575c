// The lap-time model alone, and a whole 58-lap race weekend through a host whose
// waits return at once: the figure that says whole seasons can be simulated quickly.
#include "BenchWorld.h"
#include "engine/race/LapTimeModel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velora;
using namespace velora::bench;

void BM_LapTimeModel(benchmark::State& state) {
    LapInputs in;
    in.A = 59500, in.B = 25500, in.dA = 1.001, in.dB = 1.002, in.dF = 1.003;
    in.cA = 1.002, in.cB = 1.003, in.cF = 1.004, in.eA = 1.002, in.eB = 1.003, in.eC = 1.001;
    in.yA = 1.005, in.yB = 1.001, in.yW = 1.002, in.S = 0.001, in.w = 0.01;
    double R = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(lapTime(in, R, 0.98));
        R = R < 999 ? R + 1 : 0;
    }
}
BENCHMARK(BM_LapTimeModel);

// One weekend at round 0 (58 laps): qualifying, every lap, the totals, the way back.
void BM_WholeRaceWeekend(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        InstantHost host;
        Game game(host);
        openWithTeamZero(game);
        game.state.mainScreenReady = 1;
        game.showForm(kRaceForm);
        state.ResumeTiming();
        game.click(kRaceForm, "Command2");
        benchmark::DoNotOptimize(game.race.totalTime);
    }
}
BENCHMARK(BM_WholeRaceWeekend)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks share one executable, whose main() lives in another file of this folder.
