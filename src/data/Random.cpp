/*
 * Implements the 24-bit generator: draw hands out queued test values first, and reseed rewrites
 * only the state's middle 16 bits from the clock reading.
 */
#include "data/Random.h"

#include <cstring>

namespace velora {

float Random::draw() {
    if (!queued_.empty()) {
        const float v = queued_.front();
        queued_.pop_front();
        return v;
    }
    const uint64_t next = (static_cast<uint64_t>(state_) * 0x43FD43FDull + 0xC39EC3ull) & 0xFFFFFF;
    state_ = static_cast<uint32_t>(next);
    return static_cast<float>(state_) / 16777216.0f;
}

void Random::reseed(double clockSeconds) {
    uint64_t bits;
    std::memcpy(&bits, &clockSeconds, sizeof bits);
    const int32_t hi = static_cast<int32_t>(bits >> 32);
    // Folds the double's high word into 16 bits and keeps the state's low and high bytes.
    const int32_t mixed = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
    state_ = (state_ & 0xFF0000FFu) | (static_cast<uint32_t>(mixed) & 0x00FFFF00u);
    state_ &= 0xFFFFFF;
}

} // namespace velora
