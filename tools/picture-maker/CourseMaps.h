#pragma once
// The map of each course, with its start and finish line.
#include <QImage>

namespace pictures {

QImage makeCourse(int course);

} // namespace pictures
