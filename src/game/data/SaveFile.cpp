#include "data/SaveFile.h"

#include "Game.h"

namespace velora {

bool saveGame(Game&) { return false; }

bool loadGame(Game&) { return false; }

void refreshMainScreen(Game&) {}

} // namespace velora
