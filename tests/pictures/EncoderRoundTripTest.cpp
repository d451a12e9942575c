// The picture maker's own GIF and ICO encoders: what they write, Qt must read back with
// the same pixels. Qt's readers stand in for every program that opens the game's pictures.
#include "ColourQuantiser.h"
#include "GifEncoder.h"
#include "IcoEncoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using pictures::encodeGif;
using pictures::encodeIco;
using pictures::quantise;

// Deterministic noise, so that a failure repeats.
uint32_t noise(uint32_t x, uint32_t y) {
    uint32_t h = x * 73856093u ^ y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Colours 4 apart in each primary fall in separate boxes of the quantiser, so a picture
// of at most 256 of them must come back exactly.
QRgb gridColour(uint32_t n) {
    n %= 256;
    return qRgb(int((n & 7) * 36), int(((n >> 3) & 7) * 36), int((n >> 6) * 80));
}

QImage paint(int w, int h, const std::function<QRgb(int, int)>& colourAt) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, colourAt(x, y));
    return img;
}

// The first pixel where two pictures differ, or "" when they match.
std::string firstDifference(const QImage& want, const QImage& got) {
    if (want.size() != got.size())
        return "size " + std::to_string(got.width()) + "x" + std::to_string(got.height());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (want.pixel(x, y) != got.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       QString::number(got.pixel(x, y), 16).toStdString() + " instead of " +
                       QString::number(want.pixel(x, y), 16).toStdString();
    return "";
}

QImage readGif(const QByteArray& bytes) {
    return QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_ARGB32);
}

struct GifCase {
    const char* name;
    int width, height;
    std::function<QRgb(int, int)> colourAt;
};

// One pixel, long runs of one colour (the codes grow to 12 bits), a smooth ramp, and
// noise in all 256 colours that fills the code table many times over.
const std::vector<GifCase>& gifCases() {
    static const std::vector<GifCase> cases = {
        {"one pixel", 1, 1, [](int, int) { return qRgb(200, 40, 12); }},
        {"one colour", 300, 200, [](int, int) { return qRgb(0, 72, 160); }},
        {"ramp", 97, 61, [](int x, int y) { return gridColour(uint32_t(x + 3 * y)); }},
        {"noise", 320, 240,
         [](int x, int y) { return gridColour(noise(uint32_t(x), uint32_t(y))); }},
    };
    return cases;
}

TEST(GifEncoder, FewColoursComeBackExactly) {
    for (const GifCase& c : gifCases()) {
        const QImage source = paint(c.width, c.height, c.colourAt);
        const QImage back = readGif(encodeGif(quantise(source)));
        ASSERT_FALSE(back.isNull()) << c.name << ": Qt cannot read it";
        EXPECT_EQ(firstDifference(source, back), "") << c.name;
    }
}

// A picture of many more colours than a GIF holds: Qt must read each pixel as the
// palette colour the encoder chose, and that colour must be close to the original.
TEST(GifEncoder, ManyColoursComeBackAsTheirPaletteColour) {
    const QImage source = paint(256, 128, [](int x, int y) {
        return qRgb(x, (x + 2 * y) % 256, int(noise(uint32_t(x), uint32_t(y)) % 256));
    });
    const pictures::IndexedImage indexed = quantise(source);
    ASSERT_LE(indexed.palette.size(), 256u);
    const QImage chosen = paint(source.width(), source.height(), [&](int x, int y) {
        return indexed.palette[indexed.pixels[size_t(y) * size_t(indexed.width) + size_t(x)]];
    });
    EXPECT_EQ(firstDifference(chosen, readGif(encodeGif(indexed))), "");
    long error = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb a = source.pixel(x, y), b = chosen.pixel(x, y);
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                     std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(double(error) / (source.width() * source.height() * 3), 16.0);
}

// Opaque, half-transparent and fully transparent pixels in a pattern that differs by
// row and column, so flipped rows or swapped channels show.
QImage iconPicture(int size) {
    return paint(size, size, [size](int x, int y) {
        const int a = (x + y) % 3 == 0 ? 0 : (x * 2 < size ? 255 : 128);
        return a == 0 ? qRgba(0, 0, 0, 0) : qRgba(x * 255 / size, y * 255 / size, 90, a);
    });
}

// Bitmap sizes, odd ones whose mask rows need padding, and the PNG-stored large sizes.
TEST(IcoEncoder, EverySizeComesBackExactly) {
    std::vector<QImage> sizes;
    for (int size : {16, 20, 33, 48, 255, 256, 512})
        sizes.push_back(iconPicture(size));
    QByteArray bytes = encodeIco(sizes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    ASSERT_EQ(reader.imageCount(), int(sizes.size()));
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        // Qt reads icons premultiplied, which rounds half-transparent colours; the
        // pictures are compared as Qt will paint them.
        const auto painted = QImage::Format_ARGB32_Premultiplied;
        const QImage back = reader.read().convertToFormat(painted);
        EXPECT_EQ(firstDifference(sizes[i].convertToFormat(painted), back), "")
            << "size " << sizes[i].width();
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the cases by running this program; a list needs no platform.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Qt's image readers come as plugins, which want an application to be found.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
