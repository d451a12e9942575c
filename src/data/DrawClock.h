#pragma once
// The clock the random generator is re-seeded from before most draws. In a game it
// is the host's clock (moved on by every wait); in a simulated season nobody waits,
// so its readings come from a generator of the simulation's own.
#include "data/Random.h"

namespace velora {

class DrawClock {
public:
    virtual ~DrawClock() = default;
    // Seconds since midnight, in whole milliseconds.
    virtual double secondsSinceMidnight() = 0;
};

// A draw taken the game's usual way: re-seed from the clock, then draw.
inline float reseededDraw(Random& random, DrawClock& clock) {
    random.reseed(clock.secondsSinceMidnight());
    return random.draw();
}

} // namespace velora
