#pragma once
// The race weekend as the start button runs it: preparation (jyunbi), qualifying,
// the start, every lap, the finish, the post-race totals (nitiji) and the way back
// to the management screen.
namespace velora {

class Game;

void runRaceWeekend(Game& game);
void prepareWeekend(Game& game);
void tallyRaceTotals(Game& game);
// The skip button: the rest of the weekend runs at once, with no more orders.
void skipToResult(Game& game);

// The wait between display steps at a game speed of -5..5.
int stepWaitFor(int gameSpeed);

} // namespace velora
