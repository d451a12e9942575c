// Steps 90 to 110: the season opening.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerSeasonOpeningSteps(Game &) {}

} // namespace velora
