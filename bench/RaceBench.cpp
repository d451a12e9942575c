// The lap-time model alone, and a whole 58-lap race weekend through a host whose
// waits return at once: the figure that says whole seasons can be simulated quickly.
#include "Game.h"
#include "Host.h"
#include "data/World.h"
#include "race/LapTimeModel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velora;

class InstantHost : public Host {
public:
    double clock = 36000;
    void waitMs(long ms) override { clock += static_cast<double>(ms) / 1000.0; }
    void pauseWithoutEvents(long ms) override { clock += static_cast<double>(ms) / 1000.0; }
    bool askYesNo(const std::string&) override { return false; }
    double secondsSinceMidnight() override { return clock; }
    void endProgram() override {}
};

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
        createWorld(game);
        TeamRecord& own = game.team(0);
        own.secondDriver = 1;
        own.testDriver = 20;
        own.raceEntryFlag = 1;
        game.state.playerTeam = 0;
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
