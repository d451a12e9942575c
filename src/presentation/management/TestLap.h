#pragma once
// The test lap: the player's test driver runs one lap of this round's course with
// the set-up chosen on Slider1; the set-up then stays for qualifying and the race.
#include <cstdint>

namespace velora {

class Game;

// How much of the lap's balance one slider step moves.
inline constexpr double kSetupBalancePerStep = 0.0003;

// The lap in ms of the player's test driver on course `round` with the current
// setupBalance; `extraMs` (0..99) is the lap's random spread.
int32_t testLapTime(Game& game, int extraMs);

void runTestLap(Game& game); // Command32

} // namespace velora
