#pragma once
// The backdrops behind the driver portraits.
#include "Person.h"
#include "Random.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

void portraitBackground(QPainter& p, int style, QColor tint, int W, int H, Rng& r);

} // namespace pictures
