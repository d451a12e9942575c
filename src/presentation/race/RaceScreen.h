#pragma once
// The race window Form2 and the weekend it runs.

namespace velora {

class Game;

void registerRaceHandlers(Game& game);

} // namespace velora
