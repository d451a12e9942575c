#include "management/PitPlanning.h"

#include "Game.h"

namespace velora {

void goToRaceWeekend(Game&) {}

} // namespace velora
