#pragma once
// The drivers' opinions at season end and the test-driver shuffle.

namespace velora {

class Game;

void firstDriverOpinion(Game& game);  // Label5(3)
void secondDriverOpinion(Game& game); // Label5(1)
void testDriverOpinion(Game& game);   // Label5(4)
// Rivals trade test drivers at random; the player's test driver says where he stands.
void reshuffleTestDrivers(Game& game);

// The people in entries a and b change places; each entry keeps its teamHistory[0],
// so a seat stays with its team while the person moves.
void exchangeDriversKeepingSeats(Game& game, int a, int b);

} // namespace velora
