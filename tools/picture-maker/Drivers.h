#pragma once
// The thirty driver portraits, and the picture for an empty seat.
#include <QImage>

namespace pictures {

QImage makeDriver(int index);

QImage makeNoDriver();

} // namespace pictures
