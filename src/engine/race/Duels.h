#pragma once
// Position duels: when this lap's times put a car ahead of one that was ahead of it
// at the end of the previous lap, the two drivers' battle ratings (plus a draw each)
// decide who is shown ahead. Equal values go to the attacker.
namespace velora {

struct RaceRun;

// The pair at ranks r - 1 (attacker, ahead on time) and r (defender), r >= 1.
void positionDuel(RaceRun& run, int rank);

} // namespace velora
