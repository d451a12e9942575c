#pragma once
// A race weekend by the rules: the race set up on the round's course, its arrays
// reset (jyunbi), qualifying, every lap, and the post-race totals (nitiji). The
// observer is told of each step; the race window's observer presents them.
namespace velora {

struct GameWorld;
struct RaceRun;

void runRace(RaceRun& run);

// The round's course, its laps and the full field.
void setUpRace(GameWorld& world);
// Everything a weekend starts from; what is not reset carries over from the last one.
void resetRaceState(GameWorld& world);
// The race's points added to the season's, drivers first, then teams.
void tallyRaceTotals(GameWorld& world);

} // namespace velora
