// ICO writing: a directory of sizes, then each size's bitmap or PNG.
#include "IcoEncoder.h"

#include <QBuffer>

#include <cstdint>

namespace pictures {

namespace {

// Little-endian numbers appended to a byte array, as ICO and BMP store them.
class LittleEndian {
public:
    explicit LittleEndian(QByteArray& bytes) : bytes_(bytes) {}
    void u8(int v) { bytes_.append(char(v & 0xFF)); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(int(v & 0xFFFF));
        u16(int(v >> 16));
    }

private:
    QByteArray& bytes_;
};

QByteArray pngBody(const QImage& img) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

// A bitmap info header whose height counts the colour rows and the mask rows.
void writeBitmapHeader(LittleEndian& out, int w, int h, int maskStride) {
    out.u32(40);
    out.u32(uint32_t(w));
    out.u32(uint32_t(h * 2));
    out.u16(1);
    out.u16(32);
    out.u32(0);
    out.u32(uint32_t(w * h * 4 + maskStride * h));
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
}

// Colour rows bottom up in BGRA, then the 1-bit mask rows (set where fully transparent)
// that older readers use.
QByteArray bitmapBody(const QImage& img) {
    const int w = img.width(), h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray b;
    LittleEndian out(b);
    writeBitmapHeader(out, w, h, maskStride);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            out.u8(qBlue(c));
            out.u8(qGreen(c));
            out.u8(qRed(c));
            out.u8(qAlpha(c));
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

QByteArray bodyOf(const QImage& size) {
    const QImage img = size.convertToFormat(QImage::Format_ARGB32);
    return img.width() >= 256 ? pngBody(img) : bitmapBody(img);
}

// The file header and one directory entry per size, each pointing at its body.
void writeDirectory(LittleEndian& out, const std::vector<QImage>& sizes,
                    const std::vector<QByteArray>& bodies) {
    out.u16(0);
    out.u16(1);
    out.u16(int(sizes.size()));
    uint32_t offset = 6 + 16 * uint32_t(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        out.u8(sizes[i].width() >= 256 ? 0 : sizes[i].width()); // 0 stands for 256 and more
        out.u8(sizes[i].height() >= 256 ? 0 : sizes[i].height());
        out.u8(0);
        out.u8(0);
        out.u16(1);
        out.u16(32);
        out.u32(uint32_t(bodies[i].size()));
        out.u32(offset);
        offset += uint32_t(bodies[i].size());
    }
}

} // namespace

QByteArray encodeIco(const std::vector<QImage>& sizes) {
    std::vector<QByteArray> bodies;
    for (const QImage& s : sizes)
        bodies.push_back(bodyOf(s));
    QByteArray f;
    LittleEndian out(f);
    writeDirectory(out, sizes, bodies);
    for (const QByteArray& b : bodies)
        f.append(b);
    return f;
}

} // namespace pictures
