#pragma once
// Steps 150 and 152: each car's result and prize.

namespace velora {

class Game;

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerRaceResultSteps(Game& game);

} // namespace velora
