#pragma once
// The car panel: each rank's car is shown for one step wait, in qualifying and in
// every lap; a retired car shows in the third slot.
#include "engine/race/RaceRun.h"

namespace velora {

class Game;

void showCarPanel(Game& game, int rank, PanelView view);

} // namespace velora
