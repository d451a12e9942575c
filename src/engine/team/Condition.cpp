/*
 * Moves each driver's condition back and forth between kBestCondition and kWorstCondition, one
 * random step per call, and grades a value into bands A to E; a higher value is a worse condition.
 */
#include "engine/team/Condition.h"

#include "data/DrawClock.h"
#include "engine/GameWorld.h"

namespace velora {

namespace {
constexpr double kBestCondition = 1.0;
constexpr double kWorstCondition = 1.009;
} // namespace

void driftConditions(GameWorld& world, DrawClock& clock) {
    for (int i = 0; i < kDrivers; ++i) {
        DriverRecord& d = world.driver(i);
        // A step below 1/3000, worked out in single precision like the draw itself.
        const float step = reseededDraw(world.random, clock) / 3000.0f;
        // A nonzero trend raises the value toward worse. A value can pass a bound by up to one
        // step before its trend turns.
        if (d.conditionTrend != 0) {
            d.condition = d.condition + step;
            if (d.condition >= kWorstCondition)
                d.conditionTrend = 0;
        } else {
            d.condition = d.condition - step;
            if (d.condition <= kBestCondition)
                d.conditionTrend = 1;
        }
    }
}

char conditionBand(double c) {
    if (c <= 1.0)
        return 'A';
    if (c < 1.003)
        return 'B';
    if (c < 1.006)
        return 'C';
    // A value of exactly 1.009 still grades D.
    if (c <= 1.009)
        return 'D';
    return 'E';
}

} // namespace velora
