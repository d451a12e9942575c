/*
 * Splits a millisecond count into hours, minutes, seconds and milliseconds and joins them as
 * zero-padded text. For example, 85000 ms gives 0 h, 1 min, 25 s and 0 ms, so "01:25:000" as a lap
 * and "00h01:25:000" as a race time.
 */
#include "data/TimeFormat.h"

#include "data/Basic.h"

#include <cmath>

namespace velora {
namespace {
// Integer division and remainder round their operands half to even first.
long long whole(double x) {
    return static_cast<long long>(roundHalfEven(x));
}
} // namespace

long long hoursPart(double ms) {
    return whole(ms) / 3600000;
}
long long minutesPart(double ms) {
    return (whole(ms) % 3600000) / 60000;
}
long long secondsPart(double ms) {
    return (whole(ms) % 60000) / 1000;
}
long long msPart(double ms) {
    // The millisecond digits come from basicInt of the raw value, not from the half-even rounding
    // the other three parts use.
    return static_cast<long long>(basicInt(ms)) % 1000;
}

std::string formatRaceTime(double ms) {
    return zeroPadded(hoursPart(ms), 2) + "h" + zeroPadded(minutesPart(ms), 2) + ":" +
           zeroPadded(secondsPart(ms), 2) + ":" + zeroPadded(msPart(ms), 3);
}

std::string formatLapTime(double ms) {
    return zeroPadded(minutesPart(ms), 2) + ":" + zeroPadded(secondsPart(ms), 2) + ":" +
           zeroPadded(msPart(ms), 3);
}

} // namespace velora
