#pragma once
// The title odds worked out in the background on all cores, from a copy of the
// world taken when it starts: the game plays on untouched while it runs.
#include "odds/TitleOdds.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace velora {

struct GameWorld;

struct OddsSettings {
    int simulations = 2000;
    uint64_t seed = 0x7E1E0DD5; // the same world and seed always give the same odds
    int threads = 0;            // 0: one per core
};

// The odds for the world as it stands, worked out on the calling thread's behalf by
// settings.threads threads; returns when they are done. Throws std::out_of_range
// for a world the rules cannot play on (an index past its table).
TitleOdds computeTitleOdds(const GameWorld& world, const OddsSettings& settings);

// A number that changes whenever anything the odds depend on changes.
uint64_t oddsWorldKey(const GameWorld& world);

class OddsComputation {
public:
    OddsComputation() = default;
    OddsComputation(const OddsComputation&) = delete;
    OddsComputation& operator=(const OddsComputation&) = delete;
    ~OddsComputation(); // cancels and waits

    // Starts on a copy of world; a computation still running is cancelled first.
    void start(const GameWorld& world, const OddsSettings& settings);
    bool running() const;
    // Finished without odds: the world could not be played on.
    bool failed() const;
    int simulationsDone() const;
    int simulationsWanted() const;
    // Stops the threads as soon as they finish their current simulation; no result.
    void cancel();
    // Blocks until the computation is finished or cancelled.
    void wait();
    // The odds once finished (each result is taken once); nothing while running.
    std::optional<TitleOdds> takeResult();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace velora
