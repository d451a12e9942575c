// Steps 150 and 152: each car's result and prize.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerRaceResultSteps(Game&) {}

} // namespace velora
