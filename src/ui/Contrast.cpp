/*
 * Works out luminance from an 0xRRGGBB value one channel at a time.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace velora {
namespace {

double linearChannel(uint32_t channel) {
    const double c = channel / 255.0;
    // Dark values follow the straight part of the sRGB curve, lighter ones the power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(uint32_t rgb) {
    return 0.2126 * linearChannel((rgb >> 16) & 0xFF) + 0.7152 * linearChannel((rgb >> 8) & 0xFF) +
           0.0722 * linearChannel(rgb & 0xFF);
}

double contrastRatio(uint32_t a, uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 keeps black finite: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace velora
