#pragma once
// The car panel: each rank's car is shown for one step wait, in qualifying and in
// every lap. A running car's tyres wear by one step here, and worn tyres warn or fail.
namespace velora {

class Game;

inline constexpr double kWearPerLap = 0.0005;
inline constexpr double kTyreWarning = 1.02; // tyre devFactor + wear above this: warning
inline constexpr double kTyreFailure = 1.03; // above this: the tyre fails

void carPanelStep(Game& game, int rank);

} // namespace velora
