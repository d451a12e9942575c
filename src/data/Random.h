#pragma once
// The game's random numbers: a 24-bit linear congruential generator giving
// single-precision draws in [0, 1). It is its own class rather than <random>
// because the game's odds are written against exactly these draws (a draw is
// compared to thresholds as a float), and because re-seeding from the clock must
// mix into the current state instead of restarting the sequence.
#include <cstdint>
#include <deque>

namespace velora {

class Random {
public:
    explicit Random(uint32_t seed = 0x50000) : state_(seed & 0xFFFFFF) {}

    // Next value in [0, 1), single precision.
    float draw();

    // Mixes a clock reading into the state; the sequence continues from there.
    void reseed(double clockSeconds);

    // Tests: the next draws come from this list before the generator resumes.
    void queueDraws(std::initializer_list<float> draws) { queued_.insert(queued_.end(), draws); }

    uint32_t state() const { return state_; }

private:
    uint32_t state_;
    std::deque<float> queued_;
};

} // namespace velora
