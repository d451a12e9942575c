#pragma once
// How readable one colour is on another: the relative luminance and contrast ratio
// of the web's accessibility guidelines. 4.5:1 is the least for normal text.
#include <cstdint>

namespace velora {

inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white; rgb is 0xRRGGBB.
double relativeLuminance(uint32_t rgb);
// From 1 (the same colour) to 21 (black on white), whichever is lighter.
double contrastRatio(uint32_t a, uint32_t b);

} // namespace velora
