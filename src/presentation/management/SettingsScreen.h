#pragma once
// The settings window Form4: renaming, game speed, save, load and quit.

namespace velora {

class Game;

// Fills the load chooser with the saves there are now; each time the window is shown.
void listSaveChoices(Game& game);

void registerSettingsHandlers(Game& game);

} // namespace velora
