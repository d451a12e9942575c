#pragma once
// Qualifying (yosen): one timed lap per car sets the grid; each slot is told to the
// observer as it is found, then the start gaps are set.
namespace velora {

struct RaceRun;

void runQualifying(RaceRun& run);
// One draw's qualifying random part: Int(draw × 2000), 0..1999 ms.
double qualifyingRandomPart(float draw);

} // namespace velora
