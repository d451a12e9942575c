// Steps 200 to 228 and the sponsor steps 300 to 999.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerSeasonEndSteps(Game&) {}

} // namespace velora
