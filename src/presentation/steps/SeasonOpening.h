#pragma once
// Steps 90 to 110: the season opening, up to the way to the first circuit.

namespace velora {

class Game;

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerSeasonOpeningSteps(Game& game);

} // namespace velora
