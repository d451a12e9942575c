#pragma once
// The save file data.if1: the tables and the season's state, one value a line, in Shift-JIS.

namespace velora {

class Game;

// Writes data.if1 in the program folder; false (with the reason on the secretary's line) when it failed.
bool saveGame(Game& game);
// Reads data.if1; on any fault nothing changes and false is returned.
bool loadGame(Game& game);
// Shows a loaded game on the management screen.
void refreshMainScreen(Game& game);

} // namespace velora
