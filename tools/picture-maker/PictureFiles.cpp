// Writing and checking the picture files.
#include "PictureFiles.h"

#include "ColourQuantiser.h"
#include "GifEncoder.h"
#include "IcoEncoder.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

namespace pictures {

namespace {

// A running count across every save in the run.
int g_failures = 0;

void fail(const QString& what) {
    std::fprintf(stderr, "picture-maker: %s\n", qPrintable(what));
    ++g_failures;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure, the same as an open that fails.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        fail("cannot write " + path);
        return false;
    }
    return true;
}

} // namespace

void saveGif(const QImage& image, const QString& path) {
    // The read-back is compared with the quantised palette, not with the original image, so it
    // checks the encoding alone.
    const IndexedImage indexed = quantise(image);
    if (!writeFile(path, encodeGif(indexed)))
        return;
    QImage back;
    if (!back.load(path, "GIF")) {
        fail(path + ": Qt cannot read it back");
        return;
    }
    if (back.width() != indexed.width || back.height() != indexed.height) {
        fail(QString("%1: read back as %2x%3").arg(path).arg(back.width()).arg(back.height()));
        return;
    }
    // Comparing in RGB32 and masking with 0xFFFFFF ignores alpha.
    back = back.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            const QRgb want = indexed.palette[indexed.pixels[size_t(y) * indexed.width + x]];
            // The check stops at the first differing pixel, so each file adds at most one failure
            // here.
            if ((back.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) {
                fail(QString("%1: pixel %2,%3 differs after reading back").arg(path).arg(x).arg(y));
                return;
            }
        }
}

void saveJpeg(const QImage& image, const QString& path) {
    // JPEG stores no alpha, so the image is converted first; quality is 90.
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 90))
        fail("cannot write " + path);
}

void saveIco(const std::vector<QImage>& sizes, const QString& path) {
    if (!writeFile(path, encodeIco(sizes)))
        return;
    QImageReader reader(path, "ICO");
    // A wrong count is reported, but each size is still read back and checked.
    if (reader.imageCount() != int(sizes.size()))
        fail(path + ": Qt sees a different number of icon sizes");
    for (size_t i = 0; i < sizes.size(); ++i) {
        reader.jumpToImage(int(i));
        const QImage back = reader.read();
        if (back.size() != sizes[i].size())
            fail(path + ": an icon size does not read back");
    }
}

int problemCount() {
    return g_failures;
}

} // namespace pictures
