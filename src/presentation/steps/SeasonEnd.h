#pragma once
// Steps 200 to 228 and the sponsor steps 300 to 999.

namespace velora {

class Game;

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerSeasonEndSteps(Game& game);

} // namespace velora
