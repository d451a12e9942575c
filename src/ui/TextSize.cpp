/*
 * Stores the text size percent under one QSettings key, clamped to 100–150 on read and write, and
 * scales design sizes by it: 125 % turns 1280×800 into 1600×1000.
 */
#include "TextSize.h"

#include <QSettings>

#include <algorithm>

namespace velora {
namespace {

const char* kKey = "textSize";

} // namespace

int textSizePercent() {
    return std::clamp(QSettings().value(kKey, 100).toInt(), 100, 150);
}

void setTextSizePercent(int percent) {
    QSettings().setValue(kKey, std::clamp(percent, 100, 150));
}

QSize sizeForText(QSize designSize) {
    return designSize * (textSizePercent() / 100.0);
}

} // namespace velora
