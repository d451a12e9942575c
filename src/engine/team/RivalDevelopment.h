#pragma once
// The rivals' development between races: each rival's test driver works on the
// chassis, the tyres or the engine.
#include "engine/season/RaceAftermath.h"

namespace velora {

class DrawClock;
struct GameWorld;

// Every rival's development step of the week, in team order; each step is told to
// `told` as it is made.
void developRivals(GameWorld& world, DrawClock& clock, const RivalStepTold& told = {});

} // namespace velora
