#pragma once
// One race lap (honsen) for all cars: incidents, timing, ordering with duels, then
// the presentation rank by rank, and the live standings.
namespace velora {

class Game;

void runRaceLap(Game& game);

// The phases, in the order a lap runs them.
void incidentPhase(Game& game);
void timingPhase(Game& game);
void orderingPhase(Game& game);
void presentRank(Game& game, int rank);

// Points by 1-based position: 10, 8, 6, 5, 4, 3, 2, 1, then 0.
int pointsForPosition(int position);

} // namespace velora
