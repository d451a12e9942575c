#pragma once
// The owner's orders to the two cars during the race: pace up, pace down, pit in.
// They act at once, between display steps, and show from the next lap's timing.
#include <string>

namespace velora {

class Game;
struct RaceState;

inline constexpr double kPaceStepFactor = 0.0005;

// seat 0 = the first driver's car, 1 = the second's; direction +1 up, -1 down.
void paceStep(Game& game, int seat, int direction);
// One stop on the next timed lap, however often it is asked for.
void pitIn(Game& game, int seat);

// The pace step a car runs at, shown beside its position: "ペース ±0", "ペース +2",
// "ペース -3". Five steps either way and the car is lost.
std::string paceStepText(const RaceState& race, int seat);
inline constexpr const char* kPaceStepHint = "ペースの段階（どちらかに5段階でクラッシュ）";

void registerOrderHandlers(Game& game);

} // namespace velora
