#pragma once
// The shape of a course: a closed line fitted to its map.
#include <QPointF>
#include <QRectF>

#include <vector>

namespace pictures {

// A closed course fitted to the map: straights joined by rounded corners of varied radius,
// never crossing or touching itself. The returned points are evenly spaced and start on the
// middle of the longest straight, where the start/finish line goes.
std::vector<QPointF> courseLine(int course, QRectF area);

} // namespace pictures
