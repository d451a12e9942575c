#pragma once
// The rivals' development between races: each rival's test driver works on the
// chassis, the tyres or the engine.
#include <functional>

namespace velora {

class DrawClock;
struct GameWorld;

// What a rival worked on in the week, and whether it still had something to improve.
enum class RivalWork { Chassis, Tyres, Engine };
struct RivalStep {
    RivalWork work;
    bool improved;
};
// Told of each rival's step as it is made, in team order.
using RivalStepTold = std::function<void(int teamIndex, RivalStep step)>;

// Every rival's development step of the week, in team order; each step is told to
// `told` as it is made.
void developRivals(GameWorld& world, DrawClock& clock, const RivalStepTold& told = {});

} // namespace velora
