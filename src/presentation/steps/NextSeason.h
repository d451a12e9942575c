#pragma once
// Steps 232 to 265: next season's contracts.

namespace velora {

class Game;

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerNextSeasonSteps(Game& game);

} // namespace velora
