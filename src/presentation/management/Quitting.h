#pragma once
// Leaving the game, from the settings window's quit button or the management
// screen's close box: asked first, and warned when play since the last save would
// be lost.

namespace velora {

class Game;

void askToQuit(Game& game);

} // namespace velora
