#pragma once
// The management screen's pickers for teams, drivers and suppliers, the prices they
// show, and the seat exchanges. The driver and team pickers only show a candidate
// (the confirm button signs whoever is on display); the supplier pickers write the
// player's team at once.
#include <cstdint>

namespace velora {

class Game;

// Every cursor and first-press flag back to 0, as at each load of the screen.
void resetPickers(Game& game);

void registerPickerHandlers(Game& game);

} // namespace velora
