#pragma once
// Qualifying (yosen): one timed lap per car sets the grid, which is presented slot
// by slot with commentary and the player's drivers' reactions; then the start.
namespace velora {

class Game;

void runQualifying(Game& game);

// One draw's qualifying random part: Int(draw × 2000), 0..1999 ms.
double qualifyingRandomPart(float draw);

} // namespace velora
