#pragma once
// Reduces a picture to at most 256 colours for a GIF, by median cut.
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace pictures {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;   // at most 256 entries
    std::vector<uint8_t> pixels; // width * height palette indices
};

// The palette is made of the average colours of boxes of similar colours, split where
// most pixels are; a picture of at most 256 colours, each at least 4 from every other in
// some primary, keeps its colours exactly.
IndexedImage quantise(const QImage& source);

} // namespace pictures
