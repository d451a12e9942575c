#pragma once
// The management screen's pickers for teams, drivers and suppliers, the prices they
// show, and the seat exchanges.
#include <cstdint>

namespace velora {

class Game;

// Each rival team puts its faster race driver in the first seat.
void reorderRivalSeats(Game& game);

void registerPickerHandlers(Game& game);

} // namespace velora
