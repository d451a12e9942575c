#pragma once
// Steps 232 to 265: next season's contracts.

namespace velora {

class Game;

// The new season opens: every history one season back, the sponsor's money, and the
// management screen at the first round.
void openNewSeason(Game& game);

// Adds the phase's table of steps (steps/Step.h) to the game.
void registerNextSeasonSteps(Game& game);

} // namespace velora
