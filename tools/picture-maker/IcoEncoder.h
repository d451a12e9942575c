#pragma once
// The bytes of an ICO file holding one picture per size.
#include <QByteArray>
#include <QImage>

#include <vector>

namespace pictures {

// Sizes below 256 px are stored as 32-bit BGRA bitmaps with a transparency mask, the
// larger ones as PNG, as the format allows.
QByteArray encodeIco(const std::vector<QImage>& sizes);

} // namespace pictures
