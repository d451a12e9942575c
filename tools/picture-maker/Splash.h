#pragma once
// The title picture shown while the game starts.
#include <QImage>

namespace pictures {

QImage makeSplash();

} // namespace pictures
