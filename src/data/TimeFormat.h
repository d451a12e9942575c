#pragma once
// Lap, race and record times are shown from milliseconds as "01:25:000" and
// "00h01:25:000" (the separator before the milliseconds is a colon).
#include <string>

namespace velora {

long long hoursPart(double ms);
long long minutesPart(double ms);
long long secondsPart(double ms);
long long msPart(double ms);

std::string formatRaceTime(double ms);
std::string formatLapTime(double ms);

} // namespace velora
