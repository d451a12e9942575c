/*
 * Runs qualifying in a fixed order. It fills the race order team by team, notes the player's
 * driver numbers and gives each car one timed lap added to its total. It then sorts the totals
 * into the grid and replaces them with staggered start gaps. The observer hears of each grid slot
 * as it is found, and each rank's panel step runs between the two notices.
 */
#include "engine/race/Qualifying.h"

#include "data/Basic.h"
#include "engine/race/LapTimeModel.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceOrder.h"
#include "engine/race/RaceRun.h"
#include "engine/race/TyreWear.h"

namespace velora {
namespace {

// The player's race drivers are known by their driver numbers from here on, once
// any team has entered the race.
void notePlayerDrivers(GameWorld& world) {
    // Nothing is noted until some team has raceEntryFlag 1, so raceDriverNos keeps its earlier
    // values before then.
    bool entered = false;
    for (int t = 0; t < kTeams; ++t)
        entered = entered || world.tables.teams.at(t).raceEntryFlag == 1;
    if (!entered)
        return;
    const TeamRecord& team = world.playerTeam();
    world.state.raceDriverNos[0] = world.driver(team.firstDriver).driverNo;
    world.state.raceDriverNos[1] = world.driver(team.secondDriver).driverNo;
}

void timeQualifyingLaps(RaceRun& run) {
    RaceState& race = run.race();
    for (int k = 0; k < kCars; ++k) {
        race.homeFactor = homeFactorFor(run.world, k);
        const float draw = run.reseededDraw();
        race.draw1 = draw;
        const double T =
            lapTime(lapInputsFor(run.world, k), qualifyingRandomPart(draw), race.homeFactor);
        race.lapTime.at(k) = T;
        // The lap is added to whatever totalTime already held; it does not replace it.
        race.totalTime.at(k) += lapMilliseconds(T);
    }
}

} // namespace

double qualifyingRandomPart(float draw) {
    return basicInt(draw * 2000.0f);
}

void runQualifying(RaceRun& run) {
    GameWorld& world = run.world;
    RaceState& race = world.race;
    for (int t = 0; t < kTeams; ++t) {
        race.order.at(2 * t) = world.team(t).firstDriver;
        race.order.at(2 * t + 1) = world.team(t).secondDriver;
    }
    notePlayerDrivers(world);
    run.observer.qualifyingStarts();
    timeQualifyingLaps(run);

    OrderKeys keys;
    for (int k = 0; k < kCars; ++k)
        keys.at(static_cast<size_t>(k)) = {race.totalTime.at(k), k};
    sortKeys(keys);

    // A player slot stays -1 until that car's rank is reached, so the observer sees -1 for a seat
    // not yet placed.
    int slots[2] = {-1, -1};
    for (int r = 0; r < kCars; ++r) {
        assignRank(race, r, keys.at(static_cast<size_t>(r)));
        const int car = race.order.at(r);
        race.positionHistory.at(0).at(car) = static_cast<int16_t>(r);
        const int seat = playerSeat(world, car);
        if (seat >= 0)
            slots[seat] = r;
        run.observer.gridSlotFound(r, slots[0], slots[1]);
        panelStep(run, r);
        run.observer.gridSlotShown(r);
    }

    run.observer.gridSet();
    for (int r = 0; r < kCars; ++r) {
        // With startGap g before the loop, pole starts at g, second at g + 300 and third at g +
        // 600, and startGap ends 300 × kCars higher.
        race.totalTime.at(race.order.at(r)) = race.startGap;
        race.startGap += 300;
    }
}

} // namespace velora
