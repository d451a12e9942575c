/*
 * Answers name questions about a car, whose index is its driver's, through the driver's current
 * team and that team's engine.
 */
#include "engine/race/RaceCars.h"

#include "engine/GameWorld.h"

#include <stdexcept>
#include <string>

namespace velora {

const std::string& driverName(const GameWorld& world, int car) {
    return world.tables.drivers.at(car).name;
}

const std::string& teamName(const GameWorld& world, int car) {
    return world.tables.teams.at(teamOfCar(world, car)).name;
}

std::string teamAndEngine(const GameWorld& world, int car) {
    const int t = teamOfCar(world, car);
    // In the opening world, team 1's seed engine 7 gives "WILLS.BWM".
    return world.tables.teams.at(t).name + "." + world.tables.engines.at(world.engineOf(t)).name;
}

} // namespace velora
