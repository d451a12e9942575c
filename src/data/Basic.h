#pragma once
// Number helpers with the rounding and text rules the game has always used:
// halves round to even, whole numbers are floored with Int, 16-bit sums stop at
// the bound instead of wrapping, and numbers print as plain decimal text.
#include <cstdint>
#include <string>

namespace velora {

// Round to the nearest whole number, exact halves to even (0.5 -> 0, 1.5 -> 2).
double roundHalfEven(double x);

// Largest whole number not above x.
double basicInt(double x);

// Nearest 16-bit integer, halves to even; values beyond the range stop at the bound.
int16_t toInt16(double x);

// Nearest 32-bit integer, halves to even; beyond the range stops at the bound, NaN gives 0.
int32_t toInt32(double x);

// a + b on 16-bit values, stopping at -32768 / 32767 instead of wrapping.
int16_t addInt16(int16_t a, int b);

// Plain decimal text: up to 15 significant digits, no leading blank, no zero before
// the point (".89", "-.89"), upper-case exponent ("1E-05").
std::string numberText(double x);
std::string numberText(long long x);
inline std::string numberText(int x) {
    return numberText(static_cast<long long>(x));
}
inline std::string numberText(int16_t x) {
    return numberText(static_cast<long long>(x));
}

// The text right-aligned in a field of `width` characters, padded with blanks ("@@@").
std::string rightAligned(const std::string& text, int width);
inline std::string rightAligned3(long long x) {
    return rightAligned(numberText(x), 3);
}

// A whole number zero-padded to at least `digits` digits ("00", "000").
std::string zeroPadded(long long x, int digits);

} // namespace velora
