#pragma once
// What teams, drivers and supplies cost. A faster driver (lower factors) and a more
// developed supplier (lower devFactor) cost more; a price may come out negative,
// which the screens show as a dowry or an investment.
#include <cstdint>

namespace velora {

struct GameWorld;

// A supplier's price from its list price and development factor:
// Int(listPrice - (devFactor - 1) x 10000).
int16_t supplyPrice(int16_t listPrice, double devFactor);
// A tyre maker by its factor: tyres are always priced from a list price of 100.
int16_t supplyPrice(double devFactor);
int16_t engineSupplyPrice(const GameWorld& world, int engineMaker);
int16_t tyreSupplyPrice(const GameWorld& world, int tyreMaker);
// The team's current engine maker plus its tyre maker.
int16_t teamPrice(const GameWorld& world, int team);

// How far a driver is from a perfect one, in ten-thousandths (Int rounds down).
int abilityGap(const GameWorld& world, int driver);
// 150 - abilityGap: the signing fee of a driver.
int16_t contractFee(const GameWorld& world, int driver);

} // namespace velora
