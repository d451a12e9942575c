#pragma once
// The chequered flag icon of the game's windows.
#include <QImage>

#include <vector>

namespace pictures {

// The flag icon at every size a window title, a task bar or the course picture before
// a game starts may ask for; Qt picks the nearest one.
std::vector<QImage> flagSizes();

} // namespace pictures
