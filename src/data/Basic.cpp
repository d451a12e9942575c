/*
 * Carries out the game's number rules: halves round to even through the current rounding mode,
 * integer conversions clamp to the target range, and decimal text comes from std::to_chars
 * reshaped to the game's style.
 */
#include "data/Basic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velora {

double roundHalfEven(double x) {
    // nearbyint honours the default rounding mode, which rounds ties to even.
    return std::nearbyint(x);
}

double basicInt(double x) {
    return std::floor(x);
}

int16_t toInt16(double x) {
    const double r = roundHalfEven(x);
    // NaN fails every comparison below, so without this test it would reach the cast; here it maps
    // to 0.
    if (std::isnan(r))
        return 0;
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

int32_t toInt32(double x) {
    const double r = roundHalfEven(x);
    if (std::isnan(r))
        return 0;
    if (r > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t addInt16(int16_t a, int b) {
    // The sum is taken in double, so it cannot overflow before toInt16 clamps it: 32000 + 1000
    // gives 32767.
    return toInt16(static_cast<double>(a) + b);
}

std::string numberText(long long x) {
    return std::to_string(x);
}

std::string numberText(double x) {
    // This also catches -0.0, which to_chars would write as "-0".
    if (x == 0)
        return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // to_chars writes "1e-05"; the game writes "1E-05".
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    // Drops the zero before the point: 0.89 gives ".89", and -0.89 gives "-.89".
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}

std::string rightAligned(const std::string& text, int width) {
    // Text longer than the field is returned whole and never cut.
    if (static_cast<int>(text.size()) >= width)
        return text;
    return std::string(width - text.size(), ' ') + text;
}

std::string zeroPadded(long long x, int digits) {
    // The magnitude as unsigned, so even the most negative number has one.
    const unsigned long long magnitude =
        x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    char buf[24];
    const auto written = std::to_chars(buf, buf + sizeof buf, magnitude).ptr - buf;
    std::string s;
    if (x < 0)
        s += '-';
    // The sign does not count toward the digits: -7 with 3 digits gives "-007".
    if (written < digits)
        s.append(static_cast<size_t>(digits - written), '0');
    s.append(buf, static_cast<size_t>(written));
    return s;
}

} // namespace velora
