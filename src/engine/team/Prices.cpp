#include "engine/team/Prices.h"

#include "data/Basic.h"
#include "presentation/Game.h"

namespace velora {

int16_t supplyPrice(int16_t listPrice, double devFactor) {
    return toInt16(basicInt(listPrice - (devFactor - 1) * 10000));
}

int16_t supplyPrice(double devFactor) {
    return supplyPrice(100, devFactor);
}

int16_t engineSupplyPrice(Game& game, int engineMaker) {
    const EngineRecord& e = game.tables.engines.at(engineMaker);
    return supplyPrice(e.price, e.devFactor);
}

// The tyre record's own price is not used: every tyre maker starts from 100.
int16_t tyreSupplyPrice(Game& game, int tyreMaker) {
    return supplyPrice(game.tables.tyres.at(tyreMaker).devFactor);
}

int16_t teamPrice(Game& game, int team) {
    return toInt16(engineSupplyPrice(game, game.engineOf(team)) +
                   tyreSupplyPrice(game, game.tyreOf(team)));
}

int abilityGap(Game& game, int driver) {
    const DriverRecord& d = game.driver(driver);
    // Kept in this order of operations: the floor below decides whole units.
    double g = ((d.straightFactor - 1) + (d.cornerFactor - 1)) / 2 + (d.condition - 1);
    return toInt32(basicInt(g * 10000));
}

int16_t contractFee(Game& game, int driver) {
    return toInt16(150 - abilityGap(game, driver));
}

} // namespace velora
