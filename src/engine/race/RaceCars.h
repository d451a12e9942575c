#pragma once
// Small questions about the cars of a race, shared by qualifying, the laps and the orders.
#include "engine/GameWorld.h"

#include <string>

namespace velora {

// The driver's current team.
inline int teamOfCar(const GameWorld& world, int car) {
    return world.tables.drivers.at(car).teamHistory[0];
}
const std::string& driverName(const GameWorld& world, int car);
const std::string& teamName(const GameWorld& world, int car);
std::string teamAndEngine(const GameWorld& world, int car); // "TEAM.ENGINE"

// 0 for the player team's first driver, 1 for the second, -1 for any other car.
inline int playerSeat(const GameWorld& world, int car) {
    const TeamRecord& t = world.tables.teams.at(world.state.playerTeam);
    if (car == t.firstDriver)
        return 0;
    if (car == t.secondDriver)
        return 1;
    return -1;
}
// The car of the player's seat 0 or 1.
inline int playerCar(const GameWorld& world, int seat) {
    const TeamRecord& t = world.tables.teams.at(world.state.playerTeam);
    return seat == 0 ? t.firstDriver : t.secondDriver;
}
inline bool isRetired(const GameWorld& world, int car) {
    return world.race.carState.at(car) != 0;
}

} // namespace velora
