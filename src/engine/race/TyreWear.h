#pragma once
// Tyre wear: every running car's tyres wear by one step when the car is presented,
// in qualifying and on every lap; worn tyres first warn, then fail.
namespace velora {

struct RaceRun;

inline constexpr double kWearPerLap = 0.0005;
inline constexpr double kTyreWarning = 1.02; // tyre devFactor + wear above this: warning
inline constexpr double kTyreFailure = 1.03; // above this: the tyre fails

// The car panel's step for the car at this rank: wear (unless it has just changed
// tyres or is out), then the observer's panel.
void panelStep(RaceRun& run, int rank);

} // namespace velora
