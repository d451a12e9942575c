#pragma once
// The settings window Form4: renaming, game speed, save, load and quit.

namespace velora {

class Game;

void registerSettingsHandlers(Game& game);

} // namespace velora
