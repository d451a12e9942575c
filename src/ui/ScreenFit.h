#pragma once
// Where a window goes on the player's screen. Windows are drawn for a design size;
// on a screen whose free area is smaller they open scaled down, layout and type
// together, and a window never opens where part of it would be off the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace velora {

// Room kept for the title bar and borders the window system adds around a window;
// before a window is shown its frame cannot be measured.
inline constexpr QSize kFrameAllowance{16, 48};

// The largest size of the window's proportions that fits the area with its frame,
// never larger than the window's own size and never smaller than the minimum.
QSize sizeToFit(QSize windowSize, QSize minimum, QSize area);

// The place nearest to the wanted one at which the window and its frame stay inside
// the area (its top-left corner wins when the window is larger than the area).
QPoint placeInside(QPoint wanted, QSize windowSize, const QRect& area);

// The window centred in the area.
QPoint centredIn(QSize windowSize, const QRect& area);

} // namespace velora
