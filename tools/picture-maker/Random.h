#pragma once
// Deterministic random numbers, so that every machine draws the same pictures.
#include <cstdint>

namespace pictures {

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (s == 0)
            s = 1;
        for (int i = 0; i < 4; ++i)
            next();
    }
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 32);
    }
    double unit() { return next() / 4294967296.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int pick(int n) { return int(next() % uint32_t(n)); }
};

} // namespace pictures
