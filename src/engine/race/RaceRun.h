#pragma once
// One race being run: the world it changes, the clock its draws are re-seeded from,
// and whoever watches it. The race's rules (qualifying, incidents, lap times, duels,
// tyre wear, points) run the same whether anyone watches or not; the observer is
// told of each step as it happens and may present it, wait, or do nothing at all.
#include "data/DrawClock.h"
#include "engine/GameWorld.h"

#include <optional>

namespace velora {

// What the car panel shows for a car at its step.
enum class PanelView {
    Running,    // a running car; its tyres have just worn by one step
    FreshTyres, // a car that changed tyres on this lap: no wear
    Retired     // a car already out of the race
};

// The steps of a race weekend, in the order they happen. Every hook does nothing
// unless overridden: a race nobody watches runs with the observer as it is.
class RaceObserver {
public:
    virtual ~RaceObserver() = default;

    virtual void weekendPrepared() {}
    virtual void qualifyingStarts() {}
    // The car at this grid slot is known; firstSlot and secondSlot are the
    // player's cars' slots found so far (-1 while unknown).
    virtual void gridSlotFound(int /*rank*/, int /*firstSlot*/, int /*secondSlot*/) {}
    virtual void carPanel(int /*rank*/, PanelView /*view*/) {}
    virtual void gridSlotShown(int /*rank*/) {}
    // The grid is complete, with each car's qualifying time still in its total.
    virtual void gridSet() {}
    // The start gaps are set; the first lap follows.
    virtual void raceStarts() {}
    virtual void lapStarts() {}
    // The car at this rank has its lap time; newBest: the player's car set its best
    // lap so far (always on the first lap).
    virtual void carTimed(int /*rank*/, bool /*newCourseRecord*/, bool /*newBest*/) {}
    // pitRadio: the player's car just changed tyres, and this is the line drawn for it.
    virtual void carSpeaks(int /*rank*/, std::optional<int> /*pitRadio*/) {}
    // shownRunning: the car was still running when its lap was timed.
    virtual void carPlaced(int /*rank*/, bool /*shownRunning*/) {}
    virtual void lapEnds() {}
    virtual void raceEnds() {}
    virtual void raceTallied() {}
};

struct RaceRun {
    GameWorld& world;
    DrawClock& clock;
    RaceObserver& observer;

    RaceState& race() { return world.race; }
    float reseededDraw() { return velora::reseededDraw(world.random, clock); }
};

} // namespace velora
