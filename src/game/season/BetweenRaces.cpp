// Steps 155 to 183: the between-race report.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerBetweenRaceSteps(Game&) {}

} // namespace velora
