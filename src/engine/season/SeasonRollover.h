#pragma once
// The season roll-over.

namespace velora {

class Game;

// Shifts every history one season back and opens the new season.
void startNewSeason(Game& game);

} // namespace velora
