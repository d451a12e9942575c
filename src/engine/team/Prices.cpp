#include "engine/team/Prices.h"

#include "data/Basic.h"
#include "engine/GameWorld.h"

namespace velora {

int16_t supplyPrice(int16_t listPrice, double devFactor) {
    return toInt16(basicInt(listPrice - (devFactor - 1) * 10000));
}

int16_t supplyPrice(double devFactor) {
    return supplyPrice(100, devFactor);
}

int16_t engineSupplyPrice(const GameWorld& world, int engineMaker) {
    const EngineRecord& e = world.tables.engines.at(engineMaker);
    return supplyPrice(e.price, e.devFactor);
}

// The tyre record's own price is not used: every tyre maker starts from 100.
int16_t tyreSupplyPrice(const GameWorld& world, int tyreMaker) {
    return supplyPrice(world.tables.tyres.at(tyreMaker).devFactor);
}

int16_t teamPrice(const GameWorld& world, int team) {
    return toInt16(engineSupplyPrice(world, world.engineOf(team)) +
                   tyreSupplyPrice(world, world.tyreOf(team)));
}

int abilityGap(const GameWorld& world, int driver) {
    const DriverRecord& d = world.driver(driver);
    // Kept in this order of operations: the floor below decides whole units.
    double g = ((d.straightFactor - 1) + (d.cornerFactor - 1)) / 2 + (d.condition - 1);
    return toInt32(basicInt(g * 10000));
}

int16_t contractFee(const GameWorld& world, int driver) {
    return toInt16(150 - abilityGap(world, driver));
}

} // namespace velora
