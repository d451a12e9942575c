#pragma once
// The lap-time model shared by qualifying and the race: a pure function of the
// course, the driver, the car's set-up, its engine and tyres, the tyre wear, the
// random part and the home factor. Lower factors are faster.
#include <cstdint>

namespace velora {

struct GameWorld;

struct LapInputs {
    double A = 0, B = 0;           // course straightMs, cornerMs
    double dA = 1, dB = 1, dF = 1; // driver straightFactor, cornerFactor, condition
    double cA = 1, cB = 1, cF = 1; // team straightSetup, cornerSetup, chassisFactor
    double eA = 1, eB = 1, eC = 1; // engine straightFactor, cornerFactor, devFactor
    double yA = 1, yB = 1, yW = 1; // tyre cornerFactor, straightFactor, devFactor
    double S = 0;                  // setupBalance
    double w = 0;                  // tyre wear
};

// Lap time in ms, evaluated in the written order: the condition enters twice, the
// home factor h scales the random part R as well.
double lapTime(const LapInputs& in, double R, double h);

// A lap time as the whole milliseconds added to a car's total, halves to even. A
// lap beyond ten million ms either way (only tables edited by hand give one) stops
// there, so 80 laps of totals always fit.
constexpr double kLapLimitMs = 10000000;
int32_t lapMilliseconds(double T);

// The inputs of car k on the current course, with its present tyre wear.
LapInputs lapInputsFor(const GameWorld& world, int car);

// 0.98 when car k's driver races in his own country (exact text match), else 1.
double homeFactorFor(const GameWorld& world, int car);

} // namespace velora
