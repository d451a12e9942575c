#pragma once
// Drivers' condition: its drift between races and its grade.
namespace velora {

class DrawClock;
struct GameWorld;

// Each driver's condition moves one small step in its trend, turning at the bounds.
void driftConditions(GameWorld& world, DrawClock& clock);

// The grade of a condition value, 'A' (1.0 or better) to 'E' (above 1.009).
char conditionBand(double condition);

} // namespace velora
