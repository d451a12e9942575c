#pragma once
// The drivers' opinions at season end and the test-driver shuffle.

namespace velora {

class Game;

void firstDriverOpinion(Game& game);
void secondDriverOpinion(Game& game);
void testDriverOpinion(Game& game);
void reshuffleTestDrivers(Game& game);

} // namespace velora
