#pragma once
// The owner's orders to the two cars during the race: pace up, pace down, pit in.
// They act at once, between display steps, and show from the next lap's timing.
namespace velora {

class Game;

inline constexpr double kPaceStepFactor = 0.0005;

// seat 0 = the first driver's car, 1 = the second's; direction +1 up, -1 down.
void paceStep(Game& game, int seat, int direction);
// One stop on the next timed lap, however often it is asked for.
void pitIn(Game& game, int seat);

void registerOrderHandlers(Game& game);

} // namespace velora
