#include "management/Pickers.h"

#include "Game.h"

namespace velora {

void reorderRivalSeats(Game&) {}

void registerPickerHandlers(Game&) {}

} // namespace velora
