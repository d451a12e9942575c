#pragma once
// The secretary's line about the drivers racing at home this round.

namespace velora {

class Game;

void announceHomeDrivers(Game& game);

} // namespace velora
