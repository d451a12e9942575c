// Filling the standings views: every row goes through the sorted list's text order.
#include "engine/World.h"
#include "presentation/Game.h"
#include "presentation/Host.h"
#include "presentation/management/Standings.h"

#include <benchmark/benchmark.h>

namespace {

// A host whose waits return at once and whose clock stays at zero, so no time passes during a
// measurement; every question is answered no.
struct QuietHost : velora::Host {
    void waitMs(long) override {}
    void pauseWithoutEvents(long) override {}
    bool askYesNo(const std::string&) override { return false; }
    double secondsSinceMidnight() override { return 0; }
    void endProgram() override {}
};

// The world is made once, outside the timed loop, so each iteration measures only filling the
// drivers' points view for the argument 0.
void driversTable(benchmark::State& state) {
    QuietHost host;
    velora::Game game{host};
    velora::createWorld(game);
    for (auto _ : state)
        velora::listDriverPoints(game, 0);
}
BENCHMARK(driversTable);

// The same setup as driversTable, timing the constructors' points view instead.
void constructorsTable(benchmark::State& state) {
    QuietHost host;
    velora::Game game{host};
    velora::createWorld(game);
    for (auto _ : state)
        velora::listConstructorPoints(game, 0);
}
BENCHMARK(constructorsTable);

} // namespace

BENCHMARK_MAIN();
