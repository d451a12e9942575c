#pragma once
// The rivals' pit-stop plans and the way to the circuit.
#include <cstdint>

namespace velora {

class Game;

// Stint length (pitCal): Int(laps / (stops + 1)).
double stintLength(int16_t laps, int16_t stops);

// Draws (otPitCal) the number of planned stops (1..3) of every team not entered by the player.
void drawPitStopCounts(Game& game, int16_t playerTeam);

// Plans the rivals' stops, opens the race window and closes the management screen.
void goToRaceWeekend(Game& game);

} // namespace velora
