#pragma once
// Writes the pictures as files, reads each GIF and ICO back with Qt to check it, and
// counts the problems so that the run can fail at the end instead of at the first one.
#include <QImage>
#include <QString>

#include <vector>

namespace pictures {

// Writes a GIF of at most 256 colours, then reads it back and compares every pixel.
void saveGif(const QImage& image, const QString& path);

void saveJpeg(const QImage& image, const QString& path);

// Writes an ICO with one picture per size (largest detail kept at every size), then
// checks that Qt reads back every size.
void saveIco(const std::vector<QImage>& sizes, const QString& path);

// The number of problems reported so far.
int problemCount();

} // namespace pictures
