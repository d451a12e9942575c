#pragma once
// The points window Form5: the live drivers' and constructors' standings.

namespace velora {

class Game;

void registerPointsHandlers(Game& game);

} // namespace velora
