#pragma once
// The race window's per-car and per-rank arrays. They outlive the window, so
// whatever preparation does not reset carries over into the next weekend.
#include <cstdint>

namespace velora {

struct RaceState {
    int16_t lapNo = 0;
    int16_t stepWait = 1200;
};

} // namespace velora
