#pragma once
// Where every subsystem hands its handlers to the game.

namespace velora {

class Game;

// Registers every window's handlers and the confirm button's steps.
void registerGameHandlers(Game& game);

} // namespace velora
