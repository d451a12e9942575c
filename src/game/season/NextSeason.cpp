// Steps 232 to 265: next season's contracts.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerNextSeasonSteps(Game&) {}

} // namespace velora
