#pragma once
// The bytes of a GIF file: one frame, a 256-entry colour table and LZW-compressed pixels.
#include "ColourQuantiser.h"

#include <QByteArray>

namespace pictures {

QByteArray encodeGif(const IndexedImage& img);

} // namespace pictures
