/*
 * Registers no race handlers; the function leaves the game unchanged.
 */
#include "race/RaceWindow.h"

#include "Game.h"

namespace velora {

void registerRaceHandlers(Game&) {}

} // namespace velora
