#pragma once
// One race lap (honsen) for all cars: incidents, timing, ordering with duels, then
// each car placed rank by rank (lap time, records, words, tyre wear, points) as the
// observer is told of it.
namespace velora {

struct RaceRun;

void runRaceLap(RaceRun& run);

// The phases, in the order a lap runs them.
void incidentPhase(RaceRun& run);
void timingPhase(RaceRun& run);
void orderingPhase(RaceRun& run);
void placeCar(RaceRun& run, int rank);

// Points by 1-based position: 10, 8, 6, 5, 4, 3, 2, 1, then 0.
int pointsForPosition(int position);

// The pit-stop radio's choice among its three lines: draw × 10 (single precision)
// rounded half to even, mod 3.
int pitRadioChoice(float draw);

} // namespace velora
