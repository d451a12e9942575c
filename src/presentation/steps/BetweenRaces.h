#pragma once
// Steps 155 to 183: the between-race report.

namespace velora {

class Game;

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerBetweenRaceSteps(Game& game);

} // namespace velora
