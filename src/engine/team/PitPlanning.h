#pragma once
// The teams' pit-stop plans.
#include <cstdint>

namespace velora {

class DrawClock;
struct GameWorld;
struct TeamRecord;

// Stint length (pitCal): Int(laps / (stops + 1)).
double stintLength(int16_t laps, int16_t stops);

// Draws (otPitCal) a team's number of planned stops, 1..3.
void drawPitStopCount(GameWorld& world, DrawClock& clock, TeamRecord& team);
// Plans a team's stops for the round's race from its number of stops: one draw
// pushes every stop back by 0..2 laps.
void planStops(GameWorld& world, DrawClock& clock, TeamRecord& team);
// Every team not entered by the player draws its number of stops, then every team
// but the player's plans them; the player's cars stop only when called in.
void planRivalStops(GameWorld& world, DrawClock& clock);

} // namespace velora
