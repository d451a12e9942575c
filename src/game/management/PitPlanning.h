#pragma once
// The rivals' pit-stop plans and the way to the circuit.
#include <cstdint>

namespace velora {

class Game;

// Stint length: Int(laps / (stops + 1)).
double pitCal(int16_t laps, int16_t stops);

// Draws the number of planned stops (1..3) of every team not entered by the player.
void otPitCal(Game& game, int16_t playerTeam);

// Plans the rivals' stops, opens the race window and closes the management screen.
void goToRaceWeekend(Game& game);

} // namespace velora
