// Steps 0 to 80: the new game, team purchase and first contracts.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerNewGameSteps(Game &) {}

} // namespace velora
