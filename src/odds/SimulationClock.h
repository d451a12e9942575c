#pragma once
// A simulated season's draw clock: a reading anywhere in the day, from a
// generator seeded for that simulation alone, so a simulation's draws depend only
// on the world and its seed, never on the time or on the other simulations.
#include "data/DrawClock.h"

#include <cstdint>

namespace velora {

// SplitMix64: a small, well-mixed generator for seeds and clock readings.
inline uint64_t splitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

class SimulationClock : public DrawClock {
public:
    explicit SimulationClock(uint64_t seed) : state_(seed) {}
    double secondsSinceMidnight() override {
        constexpr uint64_t kMsPerDay = 86'400'000;
        // The top 32 bits scaled to the day: as even as a remainder, without a division.
        const uint64_t ms = ((splitMix64(state_) >> 32) * kMsPerDay) >> 32;
        return static_cast<double>(ms) / 1000.0;
    }
    uint64_t nextSeed() { return splitMix64(state_); }

private:
    uint64_t state_;
};

} // namespace velora
