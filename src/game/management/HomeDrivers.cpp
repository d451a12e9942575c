/*
 * Defines announceHomeDrivers, which takes the game and has an empty body.
 */
#include "management/HomeDrivers.h"

#include "Game.h"

namespace velora {

void announceHomeDrivers(Game&) {}

} // namespace velora
