#pragma once
// The engine picture of the parts window.
#include <QImage>

namespace pictures {

QImage makeEngine();

} // namespace pictures
