#pragma once
// What teams, drivers and supplies cost.
#include <cstdint>

namespace velora {

class Game;

int16_t supplyPrice(double devFactor); // an engine or tyre maker by its factor
int16_t teamPrice(Game& game, int team);
int16_t contractFee(Game& game, int driver);

} // namespace velora
