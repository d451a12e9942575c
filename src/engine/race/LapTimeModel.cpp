/*
 * Turns a car's table values into a lap time. lapInputsFor gathers course, driver, team, engine,
 * tyre, balance and wear into LapInputs, and lapTime combines them with the random part and the
 * home factor. lapMilliseconds then rounds the result into the integer added to a car's total.
 */
#include "engine/race/LapTimeModel.h"

#include "data/Basic.h"
#include "engine/GameWorld.h"

#include <cmath>

namespace velora {

double lapTime(const LapInputs& in, double R, double h) {
    // With every factor at 1, S = 0 and no wear, both P and T equal A + B. For round 0 that is
    // 59500 + 25500 = 85000, shown as 01:25:000. A balance S adds S to the straight set-up and
    // takes 2S from the corner set-up.
    const double P = in.A * in.dA * (in.S + in.cA) * in.eA * in.yA +
                     in.B * in.dB * (in.cB - 2 * in.S) * in.eB * in.yB;
    double T = P * in.cF * in.dF * (in.yW + 2 * in.w) * in.eC * in.dF;
    T = (T + R) * h;
    return T;
}

int32_t lapMilliseconds(double T) {
    // NaN is caught first, since it fails both comparisons, and ends as the upper limit.
    if (std::isnan(T) || T > kLapLimitMs)
        return static_cast<int32_t>(kLapLimitMs);
    if (T < -kLapLimitMs)
        return static_cast<int32_t>(-kLapLimitMs);
    return static_cast<int32_t>(roundHalfEven(T));
}

LapInputs lapInputsFor(const GameWorld& world, int car) {
    const Tables& t = world.tables;
    const DriverRecord& d = t.drivers.at(car);
    const int teamIndex = d.teamHistory[0];
    const TeamRecord& team = t.teams.at(teamIndex);
    const SupplierRecord& e = t.engines.at(world.engineOf(teamIndex));
    const SupplierRecord& y = t.tyres.at(world.tyreOf(teamIndex));
    const CourseRecord& c = t.courses.at(world.race.courseNo);
    LapInputs in;
    in.A = c.straightMs;
    in.B = c.cornerMs;
    in.dA = d.straightFactor;
    in.dB = d.cornerFactor;
    in.dF = d.condition;
    in.cA = team.straightSetup;
    in.cB = team.cornerSetup;
    in.cF = team.chassisFactor;
    in.eA = e.straightFactor;
    in.eB = e.cornerFactor;
    in.eC = e.devFactor;
    // A tyre's corner figure works on the straight and its straight figure on the corners.
    in.yA = y.cornerFactor;
    in.yB = y.straightFactor;
    in.yW = y.devFactor;
    in.S = world.state.setupBalance;
    in.w = world.race.tyreWear.at(car);
    return in;
}

double homeFactorFor(const GameWorld& world, int car) {
    const std::string& country = world.tables.courses.at(world.race.courseNo).country;
    return world.tables.drivers.at(car).nationality == country ? 0.98 : 1.0;
}

} // namespace velora
