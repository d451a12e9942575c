/*
 * Fits a window drawn for a design size onto a screen area, always allowing kFrameAllowance for
 * the frame. sizeToFit keeps sizes that fit and otherwise scales both sides by the smaller ratio,
 * no lower than the minimum. For example, 1280×800 in 1366×768 has room 1350×720 and scale 0.9,
 * giving 1152×720. centredIn centres the window, then clamps the result through placeInside.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace velora {

QSize sizeToFit(QSize windowSize, QSize minimum, QSize area) {
    const QSize room = area - kFrameAllowance;
    if (windowSize.width() <= room.width() && windowSize.height() <= room.height())
        return windowSize;
    const double scale = std::min(double(room.width()) / windowSize.width(),
                                  double(room.height()) / windowSize.height());
    QSize fitted(int(windowSize.width() * scale), int(windowSize.height() * scale));
    return fitted.expandedTo(minimum);
}

QPoint placeInside(QPoint wanted, QSize windowSize, const QRect& area) {
    const QSize outer = windowSize + kFrameAllowance;
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

QPoint centredIn(QSize windowSize, const QRect& area) {
    const QSize outer = windowSize + kFrameAllowance;
    const QPoint corner(area.left() + (area.width() - outer.width()) / 2,
                        area.top() + (area.height() - outer.height()) / 2);
    return placeInside(corner, windowSize, area);
}

} // namespace velora
