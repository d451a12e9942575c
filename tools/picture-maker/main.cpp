// Draws every picture the game shows and writes them into one folder.
//
//   picture-maker OUTPUT_FOLDER
//   picture-maker --hicolor ICON_FOLDER   (the menu icon, HicolorIcons.cpp)
//
// All art is made here with QPainter. Qt writes the JPEG files; the GIF and ICO files are
// written by the small encoders below, and every GIF is read back with Qt to check it.

#include "HicolorIcons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Deterministic random numbers (the same pictures on every machine).

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (s == 0)
            s = 1;
        for (int i = 0; i < 4; ++i)
            next();
    }
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 32);
    }
    double unit() { return next() / 4294967296.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int pick(int n) { return int(next() % uint32_t(n)); }
};

// ---------------------------------------------------------------------------------------------
// GIF writing: median-cut quantisation to 256 colours and LZW compression.

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;   // at most 256 entries
    std::vector<uint8_t> pixels; // width * height palette indices
};

IndexedImage quantise(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = img.width();
    out.height = img.height();

    // Histogram over 6 bits per channel, keeping the exact sums for the averages.
    constexpr int kBins = 1 << 18;
    std::vector<uint32_t> count(kBins, 0);
    std::vector<uint64_t> sumR(kBins, 0), sumG(kBins, 0), sumB(kBins, 0);
    auto binOf = [](QRgb c) {
        return ((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2);
    };
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int b = binOf(line[x]);
            ++count[b];
            sumR[b] += qRed(line[x]);
            sumG[b] += qGreen(line[x]);
            sumB[b] += qBlue(line[x]);
        }
    }
    std::vector<int> used;
    for (int b = 0; b < kBins; ++b)
        if (count[b])
            used.push_back(b);

    auto component = [](int bin, int axis) { return (bin >> (12 - 6 * axis)) & 63; };
    struct Box {
        std::vector<int> bins;
        uint64_t population = 0;
        int longestAxis = 0;
        int extent = 0;
    };
    auto measure = [&](Box& box) {
        int lo[3] = {63, 63, 63}, hi[3] = {0, 0, 0};
        box.population = 0;
        for (int b : box.bins) {
            box.population += count[b];
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], component(b, a));
                hi[a] = std::max(hi[a], component(b, a));
            }
        }
        box.longestAxis = 0;
        box.extent = 0;
        for (int a = 0; a < 3; ++a)
            if (hi[a] - lo[a] > box.extent) {
                box.extent = hi[a] - lo[a];
                box.longestAxis = a;
            }
    };
    std::vector<Box> boxes(1);
    boxes[0].bins = used;
    measure(boxes[0]);
    while (boxes.size() < 256) {
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].bins.size() < 2 || boxes[i].extent == 0)
                continue;
            const double score = double(boxes[i].extent) * std::sqrt(double(boxes[i].population));
            if (score > bestScore) {
                bestScore = score;
                best = int(i);
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[best];
        const int axis = box.longestAxis;
        std::sort(box.bins.begin(), box.bins.end(),
                  [&](int a, int b) { return component(a, axis) < component(b, axis); });
        uint64_t half = box.population / 2, acc = 0;
        size_t cut = 1;
        for (size_t i = 0; i < box.bins.size() - 1; ++i) {
            acc += count[box.bins[i]];
            cut = i + 1;
            if (acc >= half)
                break;
        }
        Box other;
        other.bins.assign(box.bins.begin() + long(cut), box.bins.end());
        box.bins.resize(cut);
        measure(box);
        measure(other);
        boxes.push_back(std::move(other));
    }

    std::vector<uint8_t> binIndex(kBins, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int bin : boxes[i].bins) {
            n += count[bin];
            r += sumR[bin];
            g += sumG[bin];
            b += sumB[bin];
            binIndex[bin] = uint8_t(i);
        }
        out.palette.push_back(
            qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            out.pixels[size_t(y) * out.width + x] = binIndex[binOf(line[x])];
    }
    return out;
}

class BitWriter {
public:
    void put(uint32_t code, int width) {
        acc_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(uint8_t(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (bits_ > 0)
            bytes_.push_back(uint8_t(acc_ & 0xFF));
        acc_ = 0;
        bits_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

// Variable-width LZW as GIF decoders expect it: codes grow from 9 to 12 bits, and the table
// is cleared when it is full. The decoder builds each entry one code later than the encoder,
// so both change width at the same point when the encoder widens as soon as its newest code
// no longer fits.
std::vector<uint8_t> lzwCompress(const std::vector<uint8_t>& pixels) {
    constexpr int kMinCodeSize = 8;
    constexpr uint32_t kClear = 1u << kMinCodeSize;
    constexpr uint32_t kEnd = kClear + 1;
    std::vector<uint16_t> table(4096 * 256, 0); // (prefix code, next index) -> code, 0 = none
    BitWriter out;
    int width = kMinCodeSize + 1;
    uint32_t lastCode = kEnd;
    int codesSinceClear = 0;
    out.put(kClear, width);
    uint32_t current = pixels.at(0);
    for (size_t i = 1; i < pixels.size(); ++i) {
        const uint8_t c = pixels[i];
        const uint16_t known = table[current * 256 + c];
        if (known) {
            current = known;
            continue;
        }
        out.put(current, width);
        ++codesSinceClear;
        table[current * 256 + c] = uint16_t(++lastCode);
        if (lastCode >= (1u << width) && width < 12)
            ++width;
        if (lastCode == 4095) {
            out.put(kClear, width);
            std::fill(table.begin(), table.end(), 0);
            width = kMinCodeSize + 1;
            lastCode = kEnd;
            codesSinceClear = 0;
        }
        current = c;
    }
    out.put(current, width);
    // Reading that last code makes the decoder add one more entry (unless it follows a
    // clear), which may widen the end code.
    if (codesSinceClear > 0 && lastCode + 1 >= (1u << width) && width < 12)
        ++width;
    out.put(kEnd, width);
    return out.finish();
}

QByteArray encodeGif(const IndexedImage& img) {
    QByteArray f;
    auto u8 = [&](int v) { f.append(char(v & 0xFF)); };
    auto u16 = [&](int v) {
        u8(v);
        u8(v >> 8);
    };
    f.append("GIF89a");
    u16(img.width);
    u16(img.height);
    u8(0xF7); // global colour table of 256 entries, 8 bits per primary
    u8(0);
    u8(0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(img.palette.size()) ? img.palette[i] : qRgb(0, 0, 0);
        u8(qRed(c));
        u8(qGreen(c));
        u8(qBlue(c));
    }
    u8(0x2C); // image descriptor
    u16(0);
    u16(0);
    u16(img.width);
    u16(img.height);
    u8(0);
    u8(8); // LZW minimum code size
    const std::vector<uint8_t> data = lzwCompress(img.pixels);
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        u8(int(n));
        f.append(reinterpret_cast<const char*>(data.data() + at), qsizetype(n));
    }
    u8(0);
    u8(0x3B); // trailer
    return f;
}

int g_failures = 0;

void fail(const QString& what) {
    std::fprintf(stderr, "picture-maker: %s\n", qPrintable(what));
    ++g_failures;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        fail("cannot write " + path);
        return false;
    }
    return true;
}

// Writes a GIF, then reads it back with Qt and compares size and every pixel.
void saveGif(const QImage& image, const QString& path) {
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
    back = back.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            const QRgb want = indexed.palette[indexed.pixels[size_t(y) * indexed.width + x]];
            if ((back.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) {
                fail(QString("%1: pixel %2,%3 differs after reading back").arg(path).arg(x).arg(y));
                return;
            }
        }
}

void saveJpeg(const QImage& image, const QString& path) {
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 90))
        fail("cannot write " + path);
}

// ICO with one 32-bit BGRA bitmap per size (largest detail kept at every size).
void saveIco(const std::vector<QImage>& sizes, const QString& path) {
    QByteArray f;
    auto u8 = [&](int v) { f.append(char(v & 0xFF)); };
    auto u16 = [&](int v) {
        u8(v);
        u8(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        u16(int(v & 0xFFFF));
        u16(int(v >> 16));
    };
    std::vector<QByteArray> bodies;
    for (const QImage& s : sizes) {
        const QImage img = s.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        if (w >= 256) { // the large sizes are stored as PNG, as the format allows
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
            bodies.push_back(png);
            continue;
        }
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray b;
        auto b8 = [&](int v) { b.append(char(v & 0xFF)); };
        auto b16 = [&](int v) {
            b8(v);
            b8(v >> 8);
        };
        auto b32 = [&](uint32_t v) {
            b16(int(v & 0xFFFF));
            b16(int(v >> 16));
        };
        b32(40);
        b32(uint32_t(w));
        b32(uint32_t(h * 2));
        b16(1);
        b16(32);
        b32(0);
        b32(uint32_t(w * h * 4 + maskStride * h));
        b32(0);
        b32(0);
        b32(0);
        b32(0);
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = img.pixel(x, y);
                b8(qBlue(c));
                b8(qGreen(c));
                b8(qRed(c));
                b8(qAlpha(c));
            }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, 0);
            for (int x = 0; x < w; ++x)
                if (qAlpha(img.pixel(x, y)) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            b.append(row);
        }
        bodies.push_back(b);
    }
    u16(0);
    u16(1);
    u16(int(sizes.size()));
    uint32_t offset = 6 + 16 * uint32_t(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        u8(sizes[i].width() >= 256 ? 0 : sizes[i].width());
        u8(sizes[i].height() >= 256 ? 0 : sizes[i].height());
        u8(0);
        u8(0);
        u16(1);
        u16(32);
        u32(uint32_t(bodies[i].size()));
        u32(offset);
        offset += uint32_t(bodies[i].size());
    }
    for (const QByteArray& b : bodies)
        f.append(b);
    if (!writeFile(path, f))
        return;
    QImageReader reader(path, "ICO");
    if (reader.imageCount() != int(sizes.size()))
        fail(path + ": Qt sees a different number of icon sizes");
    for (size_t i = 0; i < sizes.size(); ++i) {
        reader.jumpToImage(int(i));
        const QImage back = reader.read();
        if (back.size() != sizes[i].size())
            fail(path + ": an icon size does not read back");
    }
}

// ---------------------------------------------------------------------------------------------
// Small drawing helpers.

// How many pixels each picture has per unit of its drawing. Pictures are drawn in the
// units of the size the game shows them at on an ordinary screen; they are stored
// with more pixels, so they stay sharp on a 2x screen and in an enlarged window.
double g_detail = 1.0;

// A picture to draw on in drawing units; it holds g_detail pixels per unit.
QImage canvas(int w, int h, QColor fill = Qt::transparent) {
    QImage img(int(std::lround(w * g_detail)), int(std::lround(h * g_detail)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_detail);
    img.fill(fill);
    return img;
}

// The size of a picture in drawing units.
QSizeF unitsOf(const QImage& img) {
    return img.deviceIndependentSize();
}

// Draws a picture with g_detail pixels per unit.
template <typename Draw> QImage detailed(double detail, Draw draw) {
    const double kept = g_detail;
    g_detail = detail;
    QImage img = draw();
    g_detail = kept;
    return img;
}

void setup(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

QLinearGradient vertical(double y0, double y1, QColor top, QColor bottom) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void softGlow(QPainter& p, QPointF c, double r, QColor color) {
    QRadialGradient g(c, r);
    g.setColorAt(0, color);
    g.setColorAt(1, alpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

QFont font(const QString& family, double pixels, bool bold = false, bool italic = false) {
    QFont f(family);
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Text drawn as a path: outline, then gradient fill.
void outlinedText(QPainter& p, QPointF at, const QString& text, const QFont& f, QBrush fill,
                  QColor outline, double outlineWidth) {
    QPainterPath path;
    path.addText(at, f, text);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath polyPath(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    path.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------------------------
// Cars.

struct Livery {
    QColor primary, secondary, accent;
    QColor helmet;
    int number;
};

const std::array<Livery, 10>& liveries() {
    static const std::array<Livery, 10> l = {{
        {QColor(206, 18, 30), QColor(245, 245, 245), QColor(255, 204, 0), QColor(255, 220, 40), 1},
        {QColor(190, 198, 206), QColor(0, 160, 150), QColor(25, 25, 30), QColor(240, 240, 240), 3},
        {QColor(18, 30, 86), QColor(220, 20, 40), QColor(255, 200, 0), QColor(30, 60, 200), 5},
        {QColor(255, 128, 0), QColor(30, 110, 220), QColor(20, 20, 20), QColor(255, 170, 40), 7},
        {QColor(0, 92, 60), QColor(180, 230, 40), QColor(235, 235, 235), QColor(30, 150, 90), 9},
        {QColor(240, 242, 246), QColor(0, 80, 200), QColor(230, 30, 40), QColor(0, 110, 230), 11},
        {QColor(255, 210, 0), QColor(25, 25, 25), QColor(220, 40, 30), QColor(255, 230, 60), 14},
        {QColor(22, 22, 26), QColor(212, 168, 60), QColor(160, 120, 40), QColor(60, 60, 66), 17},
        {QColor(232, 70, 150), QColor(40, 50, 140), QColor(250, 250, 250), QColor(250, 110, 180),
         20},
        {QColor(90, 180, 235), QColor(250, 250, 250), QColor(10, 40, 110), QColor(120, 200, 250),
         23},
    }};
    return l;
}

void drawWheel(QPainter& p, QPointF c, double r, QColor band, bool blurred) {
    QRadialGradient tyre(c, r);
    tyre.setColorAt(0.55, QColor(52, 52, 56));
    tyre.setColorAt(0.92, QColor(22, 22, 24));
    tyre.setColorAt(1.0, QColor(8, 8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(band, r * 0.07));
    if (blurred)
        p.drawEllipse(c, r * 0.8, r * 0.8);
    else
        for (int k = 0; k < 4; ++k)
            p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6),
                      (k * 90 + 15) * 16, 60 * 16);
    QRadialGradient rim(c - QPointF(r * 0.2, r * 0.2), r * 0.75);
    rim.setColorAt(0, QColor(120, 124, 130));
    rim.setColorAt(1, QColor(36, 38, 42));
    p.setPen(QPen(QColor(15, 15, 15), r * 0.04));
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    if (blurred) {
        for (int k = 1; k < 5; ++k) {
            p.setPen(QPen(QColor(170, 175, 180, 70), r * 0.05));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r * 0.12 * k, r * 0.12 * k);
        }
    } else {
        p.setPen(QPen(QColor(20, 20, 22), r * 0.07, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * kPi / 10 + 0.2;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.18,
                       c + QPointF(std::cos(a), std::sin(a)) * r * 0.58);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(c, r * 0.12, r * 0.12);
    p.setBrush(QColor(235, 235, 235, 160));
    p.drawEllipse(c - QPointF(r * 0.04, r * 0.04), r * 0.05, r * 0.05);
}

// The car faces right; it is drawn in a 460 x 130 box whose bottom edge is the ground.
void drawCar(QPainter& p, const Livery& lv, bool blurredWheels) {
    p.save();
    // Shadow.
    {
        QRadialGradient g(QPointF(235, 128), 230);
        g.setColorAt(0, QColor(0, 0, 0, 150));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.save();
        p.translate(235, 128);
        p.scale(1, 0.04);
        p.drawEllipse(QPointF(0, 0), 232, 232);
        p.restore();
    }
    const QColor carbon(28, 28, 32);
    // Rear wing and its supports.
    p.setPen(Qt::NoPen);
    p.setBrush(carbon);
    p.drawRect(QRectF(38, 44, 6, 52));
    QPainterPath endplate;
    endplate.moveTo(6, 24);
    endplate.lineTo(50, 22);
    endplate.lineTo(52, 70);
    endplate.lineTo(14, 84);
    endplate.closeSubpath();
    p.setBrush(vertical(22, 84, lv.primary.lighter(115), lv.primary.darker(140)));
    p.drawPath(endplate);
    p.setBrush(lv.secondary);
    p.drawRect(QRectF(8, 30, 43, 5));
    p.setBrush(carbon);
    p.drawRect(QRectF(2, 20, 52, 6));
    p.setBrush(lv.accent);
    p.drawRect(QRectF(4, 36, 44, 3));
    // Suspension arms (behind the near wheels).
    p.setPen(QPen(QColor(20, 20, 24), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(300, 80), QPointF(370, 97));
    p.drawLine(QPointF(300, 98), QPointF(370, 102));
    p.drawLine(QPointF(150, 84), QPointF(95, 96));
    p.drawLine(QPointF(150, 100), QPointF(95, 101));
    // Driver's helmet, partly hidden by the cockpit.
    {
        QRadialGradient hg(QPointF(240, 46), 16);
        hg.setColorAt(0, lv.helmet.lighter(140));
        hg.setColorAt(1, lv.helmet.darker(120));
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(hg);
        p.drawEllipse(QPointF(246, 52), 13, 13);
        p.setBrush(QColor(20, 24, 34));
        p.drawRoundedRect(QRectF(248, 46, 12, 6), 2, 2);
    }
    // Body.
    QPainterPath body;
    body.moveTo(52, 106);
    body.lineTo(48, 80);
    body.cubicTo(90, 72, 140, 54, 182, 44);
    body.lineTo(200, 33);
    body.lineTo(214, 33);
    body.lineTo(219, 46);
    body.lineTo(228, 62);
    body.lineTo(296, 63);
    body.cubicTo(340, 65, 390, 78, 430, 91);
    body.quadTo(460, 99, 458, 103);
    body.lineTo(440, 107);
    body.lineTo(52, 107);
    body.closeSubpath();
    QLinearGradient bodyShade(0, 30, 0, 108);
    bodyShade.setColorAt(0, lv.primary.lighter(135));
    bodyShade.setColorAt(0.45, lv.primary);
    bodyShade.setColorAt(1, lv.primary.darker(170));
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
    p.setBrush(bodyShade);
    p.drawPath(body);
    // Livery shapes, kept inside the body.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    QPainterPath sweep;
    sweep.moveTo(330, 30);
    sweep.lineTo(372, 30);
    sweep.lineTo(452, 130);
    sweep.lineTo(410, 130);
    sweep.closeSubpath();
    p.setBrush(lv.secondary);
    p.drawPath(sweep);
    p.setBrush(lv.accent);
    p.drawPolygon(
        QPolygonF({QPointF(376, 30), QPointF(384, 30), QPointF(464, 130), QPointF(456, 130)}));
    p.setPen(QPen(lv.accent, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath stripe;
    stripe.moveTo(48, 84);
    stripe.cubicTo(100, 76, 150, 60, 196, 46);
    p.drawPath(stripe);
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    QPainterPath shine;
    shine.moveTo(300, 67);
    shine.cubicTo(340, 69, 390, 80, 440, 95);
    p.drawPath(shine);
    p.restore();
    // Sidepod.
    QPainterPath pod;
    pod.moveTo(140, 107);
    pod.cubicTo(148, 86, 168, 76, 200, 74);
    pod.lineTo(280, 73);
    pod.cubicTo(292, 73, 300, 80, 302, 90);
    pod.lineTo(304, 107);
    pod.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.setBrush(vertical(72, 107, lv.secondary.lighter(120), lv.secondary.darker(150)));
    p.drawPath(pod);
    p.save();
    p.setClipPath(pod);
    p.setPen(Qt::NoPen);
    p.setBrush(lv.primary);
    p.drawPolygon(
        QPolygonF({QPointF(140, 96), QPointF(300, 90), QPointF(300, 98), QPointF(140, 104)}));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    QPainterPath inlet;
    inlet.moveTo(290, 76);
    inlet.quadTo(300, 78, 302, 90);
    inlet.lineTo(292, 90);
    inlet.closeSubpath();
    p.drawPath(inlet);
    // Sponsor panel.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(190, 80, 62, 12), 3, 3);
    p.setPen(lv.primary.darker(130));
    p.setFont(font("DejaVu Sans", 10, true, true));
    p.drawText(QRectF(190, 80, 62, 12), Qt::AlignCenter, "VELORA");
    // Floor, diffuser and airbox intake.
    p.setPen(Qt::NoPen);
    p.setBrush(carbon);
    p.drawPolygon(
        QPolygonF({QPointF(56, 106), QPointF(432, 106), QPointF(426, 112), QPointF(60, 114)}));
    p.drawPolygon(
        QPolygonF({QPointF(30, 96), QPointF(62, 100), QPointF(62, 112), QPointF(40, 110)}));
    p.setBrush(QColor(8, 8, 10));
    p.drawPolygon(
        QPolygonF({QPointF(212, 34), QPointF(216, 34), QPointF(220, 47), QPointF(216, 47)}));
    // Halo and mirror.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 34), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath halo;
    halo.moveTo(228, 61);
    halo.quadTo(234, 40, 262, 40);
    halo.lineTo(300, 62);
    p.drawPath(halo);
    p.setPen(QPen(QColor(90, 90, 96), 1.4));
    p.drawPath(halo);
    p.setPen(QPen(carbon, 2));
    p.drawLine(QPointF(306, 66), QPointF(312, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(lv.primary.darker(110));
    p.drawRoundedRect(QRectF(306, 51, 14, 7), 3, 3);
    // Front wing.
    p.setBrush(carbon);
    p.drawPolygon(
        QPolygonF({QPointF(400, 116), QPointF(462, 112), QPointF(464, 116), QPointF(402, 120)}));
    p.setBrush(lv.secondary);
    p.drawPolygon(
        QPolygonF({QPointF(404, 111), QPointF(456, 105), QPointF(458, 109), QPointF(406, 114)}));
    p.setBrush(lv.accent);
    p.drawPolygon(
        QPolygonF({QPointF(410, 106), QPointF(450, 100), QPointF(451, 103), QPointF(411, 108)}));
    p.setBrush(lv.primary.darker(120));
    p.drawPolygon(
        QPolygonF({QPointF(446, 96), QPointF(462, 98), QPointF(464, 121), QPointF(448, 122)}));
    // Wheels.
    drawWheel(p, QPointF(96, 98), 32, QColor(235, 40, 40), blurredWheels);
    drawWheel(p, QPointF(372, 98), 32, QColor(235, 40, 40), blurredWheels);
    // Race number on the nose.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(330, 82), 10, 9);
    p.setPen(QColor(20, 20, 20));
    p.setFont(font("DejaVu Sans", 11, true, true));
    p.drawText(QRectF(318, 72, 24, 20), Qt::AlignCenter, QString::number(lv.number));
    p.restore();
}

QImage carImage(const Livery& lv, double scale, bool blurredWheels) {
    QImage img = canvas(int(470 * scale), int(134 * scale));
    QPainter p(&img);
    setup(p);
    p.scale(scale, scale);
    p.translate(4, 2);
    drawCar(p, lv, blurredWheels);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Splash.

QImage makeSplash() {
    const int W = 560, H = 240;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Dusk sky.
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(28, 22, 70));
    sky.setColorAt(0.45, QColor(120, 50, 110));
    sky.setColorAt(0.8, QColor(240, 120, 70));
    sky.setColorAt(1, QColor(255, 190, 110));
    p.fillRect(0, 0, W, 150, sky);
    Rng rng(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, 60 + rng.pick(120)));
        const double r = rng.range(0.4, 1.1);
        p.drawEllipse(QPointF(rng.range(0, W), rng.range(0, 55)), r, r);
    }
    softGlow(p, QPointF(440, 140), 120, QColor(255, 210, 120, 200));
    p.setBrush(QColor(255, 226, 160));
    p.drawEllipse(QPointF(440, 140), 26, 26);
    // Thin clouds.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 150, 120, 60));
        p.drawRoundedRect(QRectF(rng.range(-40, W), rng.range(70, 115), rng.range(80, 200), 4), 2,
                          2);
    }
    // Hills and grandstand.
    QPainterPath hills;
    hills.moveTo(0, 150);
    for (int x = 0; x <= W; x += 20)
        hills.lineTo(x, 128 - 10 * std::sin(x * 0.013) - 6 * std::sin(x * 0.041 + 1));
    hills.lineTo(W, 150);
    hills.closeSubpath();
    p.setBrush(QColor(50, 30, 70));
    p.drawPath(hills);
    p.setBrush(QColor(30, 22, 44));
    p.drawRect(QRectF(0, 126, 300, 24));
    p.drawPolygon(
        QPolygonF({QPointF(0, 118), QPointF(300, 118), QPointF(310, 126), QPointF(0, 126)}));
    for (int x = 6; x < 300; x += 9)
        for (int row = 0; row < 3; ++row) {
            p.setBrush(QColor(255, 200, 120, 40 + rng.pick(120)));
            p.drawRect(QRectF(x + rng.range(0, 3), 129 + row * 6, 2, 2));
        }
    for (int x = 30; x < 300; x += 90) {
        p.setBrush(QColor(20, 16, 30));
        p.drawRect(QRectF(x, 88, 3, 40));
        p.drawRect(QRectF(x - 8, 86, 19, 6));
        softGlow(p, QPointF(x + 1.5, 89), 14, QColor(255, 250, 220, 180));
    }
    // Track.
    p.fillRect(QRectF(0, 150, W, 90), vertical(150, 240, QColor(70, 66, 78), QColor(30, 28, 34)));
    for (int x = -20; x < W; x += 28) {
        p.setBrush((x / 28) % 2 ? QColor(230, 230, 230) : QColor(210, 30, 40));
        p.drawPolygon(QPolygonF(
            {QPointF(x, 150), QPointF(x + 28, 150), QPointF(x + 24, 157), QPointF(x - 4, 157)}));
    }
    p.fillRect(QRectF(0, 228, W, 2), QColor(240, 240, 240, 140));
    // Light reflecting on the asphalt.
    softGlow(p, QPointF(440, 175), 90, QColor(255, 170, 90, 60));
    // Speed streaks.
    for (int i = 0; i < 26; ++i) {
        const double y = rng.range(140, 232);
        const double x = rng.range(-60, 260);
        const double len = rng.range(60, 200);
        QLinearGradient g(x, 0, x + len, 0);
        const QColor c = i % 3 ? QColor(255, 255, 255) : QColor(255, 180, 90);
        g.setColorAt(0, alpha(c, 0));
        g.setColorAt(1, alpha(c, 90 + rng.pick(100)));
        p.setPen(QPen(QBrush(g), rng.range(0.8, 2.2), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // The car, with a ghost trail behind it.
    const QImage car = carImage(liveries()[0], 0.78, true);
    for (int k = 4; k >= 1; --k) {
        p.setOpacity(0.09 * (5 - k));
        p.drawImage(QPointF(184 - k * 16, 118), car);
    }
    p.setOpacity(1);
    p.drawImage(QPointF(184, 118), car);
    // Streaks over the car's tail.
    for (int i = 0; i < 8; ++i) {
        const double y = 140 + i * 10 + rng.range(-3, 3);
        QLinearGradient g(120, 0, 260, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 255, 110));
        p.setPen(QPen(QBrush(g), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(120 + rng.range(0, 40), y), QPointF(240 + rng.range(0, 30), y));
    }
    // Title.
    QLinearGradient gold(0, 18, 0, 62);
    gold.setColorAt(0, QColor(255, 250, 230));
    gold.setColorAt(0.5, QColor(255, 214, 90));
    gold.setColorAt(1, QColor(240, 120, 30));
    const QFont title = font("DejaVu Sans", 40, true, true);
    p.setPen(Qt::NoPen);
    outlinedText(p, QPointF(22, 60), "Velora Grand Prix", title, QColor(0, 0, 0, 90),
                 QColor(0, 0, 0, 90), 9); // soft shadow
    outlinedText(p, QPointF(18, 56), "Velora Grand Prix", title, gold, QColor(40, 10, 30), 4);
    p.setBrush(QColor(230, 30, 40));
    p.drawPolygon(
        QPolygonF({QPointF(24, 66), QPointF(330, 66), QPointF(324, 71), QPointF(18, 71)}));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(
        QPolygonF({QPointF(336, 66), QPointF(380, 66), QPointF(374, 71), QPointF(330, 71)}));
    p.setPen(QColor(255, 240, 220));
    p.setFont(font("IPAPGothic", 15, true));
    p.drawText(QPointF(24, 92), QString::fromUtf8("ヴェローラ・グランプリ"));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Team cars.

QImage makeTeamCar(int team) {
    const int W = 500, H = 280;
    const Livery& lv = liveries()[team];
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Studio backdrop lit in the team's colour.
    QLinearGradient back(0, 0, 0, 200);
    back.setColorAt(0, mix(QColor(14, 16, 22), lv.primary, 0.18));
    back.setColorAt(1, mix(QColor(40, 44, 54), lv.primary, 0.30));
    p.fillRect(0, 0, W, 200, back);
    softGlow(p, QPointF(250, 150), 260, alpha(lv.primary.lighter(130), 90));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(lv.secondary, 50));
    p.drawPolygon(
        QPolygonF({QPointF(300, 0), QPointF(380, 0), QPointF(220, 200), QPointF(140, 200)}));
    p.setBrush(alpha(lv.accent, 40));
    p.drawPolygon(
        QPolygonF({QPointF(392, 0), QPointF(412, 0), QPointF(252, 200), QPointF(232, 200)}));
    // Big faint race number.
    p.setFont(font("DejaVu Sans", 150, true, true));
    p.setPen(alpha(QColor(255, 255, 255), 22));
    p.drawText(QRectF(230, -20, 260, 210), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(lv.number));
    // Floor.
    p.fillRect(QRectF(0, 200, W, 80), vertical(200, 280, QColor(44, 46, 54), QColor(12, 12, 16)));
    p.fillRect(QRectF(0, 199, W, 2), alpha(lv.primary.lighter(150), 120));
    // Car and its reflection.
    const QImage car = carImage(lv, 1.0, false);
    const QPointF at(16, 96);
    QImage reflection = car.mirrored(false, true);
    {
        QPainter r(&reflection);
        r.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        r.fillRect(reflection.rect(), vertical(0, 50, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
    }
    p.drawImage(QPointF(at.x(), at.y() + unitsOf(car).height() - 6), reflection);
    p.drawImage(at, car);
    // Colour chips of the livery in the corner.
    const QColor chips[3] = {lv.primary, lv.secondary, lv.accent};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.setBrush(chips[i]);
        p.drawRoundedRect(QRectF(16 + i * 22, 16, 16, 16), 3, 3);
    }
    return img;
}

QImage makeNoTeam() {
    const int W = 500, H = 280;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Empty garage: shutter wall, lamp, floor.
    p.fillRect(QRectF(0, 0, W, 200), vertical(0, 200, QColor(36, 38, 44), QColor(58, 60, 66)));
    for (int y = 10; y < 200; y += 9) {
        p.fillRect(QRectF(40, y, 420, 1), QColor(20, 22, 26, 160));
        p.fillRect(QRectF(40, y + 1, 420, 1), QColor(100, 104, 112, 60));
    }
    p.fillRect(QRectF(30, 0, 10, 200), QColor(28, 30, 34));
    p.fillRect(QRectF(460, 0, 10, 200), QColor(28, 30, 34));
    softGlow(p, QPointF(250, 10), 220, QColor(255, 240, 200, 80));
    p.fillRect(QRectF(0, 200, W, 80), vertical(200, 280, QColor(70, 72, 78), QColor(30, 30, 34)));
    p.fillRect(QRectF(0, 236, W, 3), QColor(200, 170, 40, 120));
    // A stack of tyres waiting at the back.
    for (int k = 0; k < 3; ++k) {
        p.setPen(QPen(QColor(5, 5, 6), 1));
        p.setBrush(vertical(164 + k * 16, 180 + k * 16, QColor(46, 46, 52), QColor(14, 14, 16)));
        p.drawRoundedRect(QRectF(452, 164 + k * 16.0, 40, 15), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawRect(QRectF(458, 170 + k * 16.0, 28, 2));
    }
    // Floor shadow.
    QRadialGradient shadow(QPointF(255, 234), 240);
    shadow.setColorAt(0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(255, 234);
    p.scale(1, 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 250, 250);
    p.restore();
    // The covered car, drawn in the car's own 460 x 130 frame: the cloth drapes over the
    // rear wing, the wheels, the airbox and the nose.
    p.save();
    p.translate(22, 102);
    // Tyres showing under the hem.
    for (double x : {96.0, 372.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(112, 130, QColor(40, 40, 44), QColor(10, 10, 12)));
        p.drawRoundedRect(QRectF(x - 30, 110, 60, 20), 5, 5);
    }
    QPainterPath cover;
    cover.moveTo(2, 122);
    cover.lineTo(2, 38);
    cover.quadTo(2, 16, 20, 16);
    cover.lineTo(50, 16);
    cover.quadTo(60, 18, 62, 40);
    cover.quadTo(70, 62, 96, 60);
    cover.cubicTo(124, 58, 150, 48, 185, 36);
    cover.quadTo(205, 24, 226, 33);
    cover.quadTo(252, 28, 278, 40);
    cover.quadTo(304, 52, 334, 58);
    cover.quadTo(354, 60, 374, 58);
    cover.quadTo(400, 60, 422, 80);
    cover.quadTo(462, 94, 466, 122);
    // Wavy hem between the wheels.
    cover.quadTo(430, 126, 404, 116);
    cover.quadTo(372, 108, 340, 118);
    cover.quadTo(240, 128, 130, 118);
    cover.quadTo(96, 108, 62, 118);
    cover.quadTo(30, 126, 2, 122);
    cover.closeSubpath();
    p.setPen(QPen(QColor(30, 32, 38), 1.5));
    QLinearGradient cloth(0, 16, 0, 126);
    cloth.setColorAt(0, QColor(186, 190, 198));
    cloth.setColorAt(0.55, QColor(140, 144, 152));
    cloth.setColorAt(1, QColor(84, 88, 96));
    p.setBrush(cloth);
    p.drawPath(cover);
    // Folds falling from the high points, with light catching their edges.
    p.setClipPath(cover);
    const double folds[][4] = {{30, 20, 24, 124},   {58, 36, 70, 124},   {96, 62, 84, 124},
                               {96, 62, 112, 124},  {190, 34, 176, 126}, {214, 28, 232, 126},
                               {262, 34, 280, 126}, {372, 60, 360, 124}, {372, 60, 392, 124},
                               {430, 84, 446, 124}};
    for (const auto& f : folds) {
        p.setPen(QPen(QColor(50, 52, 60, 110), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f[0], f[1]), QPointF(f[2], f[3]));
        p.setPen(QPen(QColor(235, 236, 240, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f[0] + 3, f[1] + 2), QPointF(f[2] + 3, f[3]));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(210, 36), 40, 6);
    p.drawEllipse(QPointF(96, 64), 24, 4);
    p.drawEllipse(QPointF(372, 62), 24, 4);
    p.restore();
    p.setPen(QColor(220, 220, 225, 200));
    p.setFont(font("IPAPGothic", 18, true));
    p.drawText(QRectF(0, 246, W, 30), Qt::AlignCenter, QString::fromUtf8("チーム未所属"));
    return img;
}

// ---------------------------------------------------------------------------------------------
// People: drivers, the secretary and the announcer share one way of drawing a face.

struct Person {
    QColor skin, hair, eyes;
    QColor outfit, trim;
    int hairStyle = 0; // 0 crop, 1 buzz, 2 swept, 3 curly, 4 long, 5 bob, 6 spiky, 7 shaved
    bool anime = false;
    bool female = false;
    int mouth = 0; // 0 smile, 1 calm, 2 grin, 3 talking
    bool beard = false, moustache = false, glasses = false;
    double eyeScale = 1, eyeSpread = 0.4, browLift = 0, browTilt = 0;
    QPointF centre;
    double rx = 36, ry = 44;
};

double eyeLine(const Person& f) {
    return f.centre.y() + f.ry * 0.1;
}

QPainterPath faceShape(const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    const double jaw = f.anime || f.female ? 0.38 : 0.5;
    QPainterPath face;
    face.moveTo(x - rx, y - ry * 0.1);
    face.cubicTo(x - rx, y - ry * 1.3, x + rx, y - ry * 1.3, x + rx, y - ry * 0.1);
    face.cubicTo(x + rx, y + ry * 0.55, x + rx * jaw, y + ry, x, y + ry);
    face.cubicTo(x - rx * jaw, y + ry, x - rx, y + ry * 0.55, x - rx, y - ry * 0.1);
    face.closeSubpath();
    return face;
}

void drawNeckAndEars(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    p.setPen(Qt::NoPen);
    p.setBrush(f.skin.darker(112));
    p.drawRect(QRectF(x - rx * 0.4, y + ry * 0.4, rx * 0.8, ry * 1.0));
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(x, y + ry * 0.95), rx * 0.42, ry * 0.16);
    for (int side : {-1, 1}) {
        p.setPen(QPen(f.skin.darker(125), 1));
        p.setBrush(f.skin);
        p.drawEllipse(QPointF(x + side * rx * 0.97, eyeLine(f) + ry * 0.08), rx * 0.15, ry * 0.2);
    }
}

void drawFace(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    const QPainterPath face = faceShape(f);
    QRadialGradient skin(QPointF(x - rx * 0.25, f.centre.y() - ry * 0.2), rx * 1.5);
    skin.setColorAt(0, f.skin.lighter(106));
    skin.setColorAt(1, f.skin.darker(108));
    p.setPen(QPen(f.skin.darker(140), 1));
    p.setBrush(skin);
    p.drawPath(face);

    const double ey = eyeLine(f);
    const QColor line = QColor(40, 28, 24);
    if (f.beard || f.moustache) {
        const QColor h = alpha(f.hair, f.beard ? 210 : 0);
        if (f.beard) {
            p.save();
            p.setClipPath(face);
            QPainterPath beard;
            beard.moveTo(x - rx * 1.1, ey + ry * 0.05);
            beard.cubicTo(x - rx * 0.9, ey + ry * 0.5, x - rx * 0.4, ey + ry * 0.45, x,
                          ey + ry * 0.45);
            beard.cubicTo(x + rx * 0.4, ey + ry * 0.45, x + rx * 0.9, ey + ry * 0.5, x + rx * 1.1,
                          ey + ry * 0.05);
            beard.lineTo(x + rx * 1.1, ey + ry * 1.2);
            beard.lineTo(x - rx * 1.1, ey + ry * 1.2);
            beard.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(h);
            p.drawPath(beard);
            p.restore();
            // Keep the lips visible.
            p.setBrush(f.skin.darker(115));
            p.drawEllipse(QPointF(x, ey + ry * 0.5), rx * 0.25, ry * 0.08);
        }
        QPainterPath m;
        m.moveTo(x - rx * 0.34, ey + ry * 0.47);
        m.quadTo(x, ey + ry * 0.28, x + rx * 0.34, ey + ry * 0.47);
        m.quadTo(x, ey + ry * 0.38, x - rx * 0.34, ey + ry * 0.47);
        p.setPen(Qt::NoPen);
        p.setBrush(f.hair.darker(110));
        p.drawPath(m);
    }

    // Eyes.
    for (int side : {-1, 1}) {
        const QPointF e(x + side * rx * (f.anime ? 0.4 : f.eyeSpread), ey);
        if (f.anime) {
            const double w = rx * 0.3, h = rx * 0.38;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(e, w, h);
            QLinearGradient iris(0, e.y() - h, 0, e.y() + h);
            iris.setColorAt(0, f.eyes.darker(180));
            iris.setColorAt(1, f.eyes.lighter(150));
            p.setBrush(iris);
            p.drawEllipse(e + QPointF(side * -w * 0.1, h * 0.05), w * 0.78, h * 0.9);
            p.setBrush(f.eyes.darker(300));
            p.drawEllipse(e + QPointF(side * -w * 0.1, h * 0.1), w * 0.36, h * 0.45);
            p.setBrush(Qt::white);
            p.drawEllipse(e + QPointF(-w * 0.3, -h * 0.35), w * 0.24, h * 0.2);
            p.drawEllipse(e + QPointF(w * 0.25, h * 0.35), w * 0.1, h * 0.08);
            QPainterPath lash;
            lash.moveTo(e + QPointF(-side * w * 0.95, -h * 0.62));
            lash.quadTo(e + QPointF(side * w * 0.1, -h * 1.35),
                        e + QPointF(side * w * 1.2, -h * 0.3));
            p.setPen(
                QPen(QColor(50, 30, 30), rx * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lash);
        } else {
            const double w = rx * 0.27 * f.eyeScale, h = rx * 0.15 * f.eyeScale;
            QPainterPath eye;
            eye.moveTo(e + QPointF(-w, 0));
            eye.quadTo(e + QPointF(0, -h * 1.8), e + QPointF(w, 0));
            eye.quadTo(e + QPointF(0, h * 1.5), e + QPointF(-w, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 248, 244));
            p.drawPath(eye);
            p.save();
            p.setClipPath(eye);
            p.setBrush(f.eyes);
            p.drawEllipse(e, h * 1.05, h * 1.05);
            p.setBrush(QColor(15, 10, 10));
            p.drawEllipse(e, h * 0.5, h * 0.5);
            p.setBrush(Qt::white);
            p.drawEllipse(e + QPointF(-h * 0.35, -h * 0.35), h * 0.25, h * 0.25);
            p.restore();
            p.setPen(QPen(line, rx * 0.05, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath lid;
            lid.moveTo(e + QPointF(-w * 1.05, h * 0.1));
            lid.quadTo(e + QPointF(0, -h * 1.9), e + QPointF(w * 1.05, h * 0.1));
            if (f.female) {
                p.setPen(QPen(line, rx * 0.07, Qt::SolidLine, Qt::RoundCap));
                lid.moveTo(e + QPointF(side * w * 1.0, 0));
                lid.lineTo(e + QPointF(side * w * 1.3, -h * 0.6));
            }
            p.drawPath(lid);
        }
        // Eyebrow.
        QPainterPath brow;
        const double by = ey - (f.anime ? rx * 0.62 : rx * 0.36);
        const double lift = f.anime ? 0 : f.browLift, tilt = f.anime ? 0 : f.browTilt;
        brow.moveTo(x + side * rx * 0.16, by + 1 - lift + tilt);
        brow.quadTo(x + side * rx * 0.4, by - rx * 0.1 - lift, x + side * rx * 0.62,
                    by + 1.5 - lift - tilt);
        p.setPen(
            QPen(f.hair.darker(130), f.anime ? rx * 0.05 : rx * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
    if (f.glasses) {
        p.setPen(QPen(QColor(30, 30, 34), 1.8));
        p.setBrush(QColor(200, 220, 255, 40));
        for (int side : {-1, 1})
            p.drawRoundedRect(
                QRectF(x + side * rx * 0.4 - rx * 0.33, ey - rx * 0.22, rx * 0.66, rx * 0.42), 4,
                4);
        p.drawLine(QPointF(x - rx * 0.07, ey - rx * 0.05), QPointF(x + rx * 0.07, ey - rx * 0.05));
    }
    // Nose.
    p.setPen(QPen(f.skin.darker(135), f.anime ? 1.2 : 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (f.anime) {
        p.drawLine(QPointF(x + 1, ey + ry * 0.3), QPointF(x - 1, ey + ry * 0.34));
    } else {
        QPainterPath nose;
        nose.moveTo(x + rx * 0.04, ey + ry * 0.05);
        nose.quadTo(x + rx * 0.12, ey + ry * 0.3, x - rx * 0.08, ey + ry * 0.34);
        p.drawPath(nose);
    }
    if (f.anime || f.female) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 120, 130, f.anime ? 90 : 45));
        for (int side : {-1, 1})
            p.drawEllipse(QPointF(x + side * rx * 0.55, ey + ry * 0.3), rx * 0.18, ry * 0.07);
    }
    // Mouth.
    const double my = ey + ry * 0.55;
    const double mw = rx * (f.anime ? 0.2 : 0.3);
    p.setPen(QPen(QColor(120, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    switch (f.mouth) {
    case 0:
        mouth.moveTo(x - mw, my);
        mouth.quadTo(x, my + ry * 0.14, x + mw, my);
        p.drawPath(mouth);
        break;
    case 1:
        mouth.moveTo(x - mw * 0.8, my + 2);
        mouth.quadTo(x, my + 4, x + mw * 0.8, my + 2);
        p.drawPath(mouth);
        break;
    default: {
        if (f.anime) {
            // Open, happy mouth.
            mouth.moveTo(x - mw, my);
            mouth.lineTo(x + mw, my);
            mouth.quadTo(x, my + ry * 0.3, x - mw, my);
            p.setPen(QPen(QColor(90, 30, 30), 1.2));
            p.setBrush(QColor(150, 40, 50));
            p.drawPath(mouth);
            p.save();
            p.setClipPath(mouth);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 120, 130));
            p.drawEllipse(QPointF(x, my + ry * 0.16), mw * 0.7, ry * 0.07);
            p.restore();
            break;
        }
        const bool grin = f.mouth == 2;
        mouth.moveTo(x - mw, my - 1);
        mouth.quadTo(x, my + (grin ? 1 : 2), x + mw, my - 1);
        mouth.quadTo(x, my + ry * (grin ? 0.26 : 0.3), x - mw, my - 1);
        p.setPen(QPen(QColor(100, 30, 30), 1.2));
        p.setBrush(QColor(110, 30, 40));
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(QRectF(x - mw, my - 2, mw * 2, ry * 0.07));
        p.setBrush(QColor(230, 110, 120));
        p.drawEllipse(QPointF(x, my + ry * 0.26), mw * 0.6, ry * 0.1);
        p.restore();
    }
    }
}

QPainterPath hairCap(const Person& f, double hairline, double volume) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    QPainterPath h;
    h.moveTo(x - rx * 1.05, y + ry * 0.05);
    h.cubicTo(x - rx * 1.18, y - ry * volume, x + rx * 1.18, y - ry * volume, x + rx * 1.05,
              y + ry * 0.05);
    h.lineTo(x + rx * 0.9, y + ry * 0.05);
    h.cubicTo(x + rx * 0.9, y - ry * 0.3, x + rx * 0.55, y - ry * hairline, x, y - ry * hairline);
    h.cubicTo(x - rx * 0.55, y - ry * hairline, x - rx * 0.9, y - ry * 0.3, x - rx * 0.9,
              y + ry * 0.05);
    h.closeSubpath();
    return h;
}

QBrush hairBrush(const Person& f) {
    QLinearGradient g(0, f.centre.y() - f.ry * 1.2, 0, f.centre.y() + f.ry);
    g.setColorAt(0, f.hair.lighter(125));
    g.setColorAt(0.5, f.hair);
    g.setColorAt(1, f.hair.darker(130));
    return g;
}

void drawHairBack(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    if (f.hairStyle != 4 && f.hairStyle != 5)
        return;
    const double bottom = f.hairStyle == 4 ? y + ry * 2.0 : y + ry * 0.8;
    QPainterPath back;
    back.moveTo(x - rx * 1.2, bottom);
    back.cubicTo(x - rx * 1.45, y - ry * 1.5, x + rx * 1.45, y - ry * 1.5, x + rx * 1.2, bottom);
    back.quadTo(x, bottom + ry * 0.25, x - rx * 1.2, bottom);
    p.setPen(QPen(f.hair.darker(150), 1));
    p.setBrush(hairBrush(f));
    p.drawPath(back);
}

void drawHairFront(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    p.setPen(QPen(f.hair.darker(150), 1));
    p.setBrush(hairBrush(f));
    switch (f.hairStyle) {
    case 0:
        p.drawPath(hairCap(f, 0.55, 1.45));
        break;
    case 1:
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(f.hair, 170));
        p.drawPath(hairCap(f, 0.62, 1.32));
        break;
    case 2: {
        p.drawPath(hairCap(f, 0.6, 1.5));
        QPainterPath swept;
        swept.moveTo(x - rx * 0.95, y - ry * 0.35);
        swept.cubicTo(x - rx * 0.8, y - ry * 1.0, x + rx * 0.6, y - ry * 0.9, x + rx * 0.85,
                      y - ry * 0.25);
        swept.cubicTo(x + rx * 0.4, y - ry * 0.6, x - rx * 0.2, y - ry * 0.55, x - rx * 0.95,
                      y - ry * 0.35);
        p.drawPath(swept);
        break;
    }
    case 3: {
        p.drawPath(hairCap(f, 0.55, 1.4));
        Rng r(uint64_t(f.hair.rgb()) + uint64_t(rx * 10));
        for (int k = 0; k <= 14; ++k) {
            const double a = kPi * (1.02 + k / 14.0 * 0.96);
            const QPointF c(x + std::cos(a) * rx * 0.98, y - ry * 0.3 + std::sin(a) * ry * 0.78);
            p.drawEllipse(c, rx * 0.24 + r.range(0, 3), rx * 0.24 + r.range(0, 3));
        }
        break;
    }
    case 4:
    case 5: {
        // Fringe of pointed locks across the forehead.
        QPainterPath fringe;
        fringe.moveTo(x - rx * 1.08, y + ry * 0.3);
        fringe.cubicTo(x - rx * 1.25, y - ry * 1.6, x + rx * 1.25, y - ry * 1.6, x + rx * 1.08,
                       y + ry * 0.3);
        // From the right temple down a side lock, across the forehead in curved strands,
        // then down the left side lock.
        const double sideTip = y + ry * (f.hairStyle == 4 ? 0.62 : 0.45);
        std::vector<QPointF> pts = {{x + rx * 0.97, sideTip}, {x + rx * 0.78, y - ry * 0.42}};
        const double tips[] = {0.6, 0.3, 0.0, -0.3, -0.6};
        for (int k = 0; k < 5; ++k) {
            pts.emplace_back(x + rx * tips[k], y - ry * (k % 2 ? 0.36 : 0.26));
            if (k < 4)
                pts.emplace_back(x + rx * (tips[k] - 0.15), y - ry * 0.64);
        }
        pts.emplace_back(x - rx * 0.78, y - ry * 0.42);
        pts.emplace_back(x - rx * 0.97, sideTip);
        pts.emplace_back(x - rx * 1.08, y + ry * 0.3);
        QPointF at(x + rx * 1.08, y + ry * 0.3);
        for (const QPointF& q : pts) {
            const QPointF d = q - at;
            const QPointF bulge = QPointF(-d.y(), d.x()) * 0.18;
            fringe.quadTo((at + q) / 2 + bulge, q);
            at = q;
        }
        fringe.closeSubpath();
        p.drawPath(fringe);
        p.setPen(QPen(alpha(f.hair.lighter(150), 150), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - rx * 0.6, y - ry * 1.02, rx * 1.2, ry * 0.4), 50 * 16, 80 * 16);
        break;
    }
    case 6: {
        QPainterPath spikes = hairCap(f, 0.55, 1.4);
        Rng r(uint64_t(f.hair.rgb()) * 3 + uint64_t(rx * 10));
        for (int k = 0; k < 6; ++k) {
            const double a = kPi * (1.12 + k / 5.0 * 0.76);
            const double lift = r.range(1.14, 1.3);
            const QPointF base(x + std::cos(a) * rx * 0.8, y - ry * 0.2 + std::sin(a) * ry * 0.8);
            const double fan = a + (a - 1.5 * kPi) * 0.35;
            const QPointF tip(x + std::cos(fan) * rx * lift,
                              y - ry * 0.2 + std::sin(fan) * ry * lift);
            const QPointF w(-std::sin(a) * rx * 0.3, std::cos(a) * rx * 0.3);
            QPainterPath sp;
            sp.moveTo(base - w);
            sp.quadTo(tip - w * 0.2, tip);
            sp.quadTo(base + w * 0.4, base + w);
            sp.closeSubpath();
            spikes = spikes.united(sp);
        }
        p.drawPath(spikes);
        break;
    }
    case 7: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(x - rx * 0.3, y - ry * 0.75), rx * 0.3, ry * 0.12);
        break;
    }
    }
}

// Helmet seen from the side, facing left or right, centred at c.
void drawHelmetSide(QPainter& p, QPointF c, double r, QColor main, QColor stripe, bool faceRight) {
    p.save();
    p.translate(c);
    if (!faceRight)
        p.scale(-1, 1);
    QPainterPath shell;
    shell.moveTo(-r * 0.95, r * 0.55);
    shell.cubicTo(-r * 1.15, -r * 1.2, r * 1.1, -r * 1.25, r * 1.0, r * 0.2);
    shell.lineTo(r * 0.95, r * 0.75);
    shell.lineTo(-r * 0.9, r * 0.8);
    shell.closeSubpath();
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.4), r * 1.5);
    g.setColorAt(0, main.lighter(150));
    g.setColorAt(0.6, main);
    g.setColorAt(1, main.darker(170));
    p.setPen(QPen(QColor(10, 10, 10), 1.2));
    p.setBrush(g);
    p.drawPath(shell);
    p.save();
    p.setClipPath(shell);
    p.setPen(QPen(stripe, r * 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-r * 1.3, -r * 0.9, r * 2.4, r * 2.2), 95 * 16, 100 * 16);
    p.setPen(QPen(stripe.lighter(130), r * 0.06));
    p.drawArc(QRectF(-r * 1.05, -r * 0.65, r * 2.0, r * 1.8), 90 * 16, 120 * 16);
    p.restore();
    QPainterPath visor;
    visor.moveTo(r * 0.15, -r * 0.35);
    visor.quadTo(r * 0.9, -r * 0.45, r * 1.02, -r * 0.05);
    visor.lineTo(r * 0.98, r * 0.25);
    visor.quadTo(r * 0.5, r * 0.2, r * 0.15, r * 0.12);
    visor.closeSubpath();
    QLinearGradient vg(0, -r * 0.4, 0, r * 0.25);
    vg.setColorAt(0, QColor(90, 120, 170));
    vg.setColorAt(0.5, QColor(20, 24, 40));
    vg.setColorAt(1, QColor(60, 40, 90));
    p.setPen(QPen(QColor(5, 5, 5), 1.5));
    p.setBrush(vg);
    p.drawPath(visor);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.drawLine(QPointF(r * 0.3, -r * 0.25), QPointF(r * 0.75, -r * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(QRectF(-r * 0.9, r * 0.66, r * 1.85, r * 0.14));
    p.restore();
}

QPainterPath torsoShape(QPointF neck, double halfWidth, double H) {
    const double x = neck.x(), y = neck.y();
    QPainterPath t;
    t.moveTo(x - 20, y);
    t.cubicTo(x - halfWidth * 0.5, y + 2, x - halfWidth * 0.95, y + 8, x - halfWidth, y + 45);
    t.lineTo(x - halfWidth * 1.08, H + 5);
    t.lineTo(x + halfWidth * 1.08, H + 5);
    t.lineTo(x + halfWidth, y + 45);
    t.cubicTo(x + halfWidth * 0.95, y + 8, x + halfWidth * 0.5, y + 2, x + 20, y);
    t.closeSubpath();
    return t;
}

void drawOveralls(QPainter& p, const Person& f, double H, Rng& r) {
    const QPointF neck(f.centre.x(), f.centre.y() + f.ry * 1.12);
    const double half = f.rx * 2.45;
    const QPainterPath torso = torsoShape(neck, half, H);
    QLinearGradient g(neck.x() - half, 0, neck.x() + half, 0);
    g.setColorAt(0, f.outfit.darker(150));
    g.setColorAt(0.45, f.outfit.lighter(112));
    g.setColorAt(1, f.outfit.darker(140));
    p.setPen(QPen(f.outfit.darker(220), 1.2));
    p.setBrush(g);
    p.drawPath(torso);
    p.save();
    p.setClipPath(torso);
    p.setBrush(Qt::NoBrush);
    // Shoulder and side panels in the trim colour.
    p.setPen(QPen(f.trim, 7));
    for (int side : {-1, 1}) {
        QPainterPath s;
        s.moveTo(neck.x() + side * 24, neck.y() + 2);
        s.cubicTo(neck.x() + side * half * 0.55, neck.y() + 6, neck.x() + side * half * 0.9,
                  neck.y() + 14, neck.x() + side * half * 1.0, neck.y() + 60);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(f.trim);
    p.drawRect(QRectF(neck.x() - half * 1.1, neck.y() + 58, half * 2.2, 5));
    // Zip.
    p.setPen(QPen(f.outfit.darker(200), 1.5));
    p.drawLine(QPointF(neck.x(), neck.y() + 6), QPointF(neck.x(), H));
    // Chest patches.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    const QRectF left(neck.x() - half * 0.72, neck.y() + 22, 34, 13);
    p.drawRoundedRect(left, 2, 2);
    p.setPen(f.outfit.darker(150));
    p.setFont(font("DejaVu Sans", 8, true, true));
    p.drawText(left, Qt::AlignCenter, "VELORA");
    // A flag patch with three bands.
    const QRectF flag(neck.x() + half * 0.35, neck.y() + 22, 22, 14);
    const QColor bands[][3] = {
        {QColor(0, 85, 164), QColor(255, 255, 255), QColor(239, 65, 53)},
        {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},
        {QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55)},
        {QColor(255, 255, 255), QColor(0, 56, 168), QColor(213, 43, 30)},
        {QColor(174, 28, 40), QColor(255, 255, 255), QColor(33, 70, 139)},
        {QColor(255, 255, 255), QColor(188, 0, 45), QColor(255, 255, 255)},
    };
    const int which = r.pick(6);
    for (int k = 0; k < 3; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(bands[which][k]);
        if (which % 2)
            p.drawRect(QRectF(flag.x(), flag.y() + k * flag.height() / 3, flag.width(),
                              flag.height() / 3 + 0.5));
        else
            p.drawRect(QRectF(flag.x() + k * flag.width() / 3, flag.y(), flag.width() / 3 + 0.5,
                              flag.height()));
    }
    if (which == 5) {
        p.setBrush(QColor(188, 0, 45));
        p.drawEllipse(flag.center(), 3.5, 3.5);
    }
    p.restore();
    // High fireproof collar.
    QPainterPath collar;
    collar.moveTo(neck.x() - f.rx * 0.55, neck.y() - 12);
    collar.lineTo(neck.x() + f.rx * 0.55, neck.y() - 12);
    collar.lineTo(neck.x() + f.rx * 0.62, neck.y() + 4);
    collar.quadTo(neck.x(), neck.y() + 10, neck.x() - f.rx * 0.62, neck.y() + 4);
    collar.closeSubpath();
    p.setPen(QPen(f.trim.darker(160), 1));
    p.setBrush(vertical(neck.y() - 12, neck.y() + 6, f.trim.lighter(115), f.trim.darker(120)));
    p.drawPath(collar);
    p.setPen(QPen(f.outfit, 2));
    p.drawLine(QPointF(neck.x() - f.rx * 0.55, neck.y() - 9),
               QPointF(neck.x() + f.rx * 0.55, neck.y() - 9));
}

void portraitBackground(QPainter& p, int style, QColor tint, int W, int H, Rng& r) {
    switch (style) {
    case 0: { // team colour with speed stripes
        p.fillRect(0, 0, W, H, vertical(0, H, tint.darker(170), tint.darker(320)));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(255, 255, 255, 18 + 6 * (k % 3)));
            const double x = -60 + k * 50 + r.range(0, 20);
            p.drawPolygon(QPolygonF(
                {QPointF(x, H), QPointF(x + 24, H), QPointF(x + 144, 0), QPointF(x + 120, 0)}));
        }
        break;
    }
    case 1: { // pit garage
        p.fillRect(0, 0, W, H, vertical(0, H, QColor(60, 64, 72), QColor(24, 26, 30)));
        for (int y = 8; y < H; y += 22)
            p.fillRect(QRectF(0, y, W, 1), QColor(255, 255, 255, 20));
        p.fillRect(QRectF(0, 10, W, 6), QColor(230, 240, 255, 140));
        softGlow(p, QPointF(W / 2.0, 14), 90, QColor(220, 235, 255, 70));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k)
            for (int s = 0; s < 3; ++s) {
                p.setBrush(QColor(14, 14, 16, 200));
                p.drawRoundedRect(QRectF(8 + k * 62 + r.range(-4, 4), 130 + s * 18, 46, 16), 6, 6);
                p.setBrush(alpha(tint, 120));
                p.drawRect(QRectF(20 + k * 62, 136 + s * 18, 22, 3));
            }
        break;
    }
    case 2: { // paddock under a blue sky
        p.fillRect(0, 0, W, H, vertical(0, H, QColor(70, 140, 220), QColor(190, 220, 245)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 160));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(r.range(0, W), r.range(15, 60)), r.range(18, 34), r.range(6, 10));
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(0, 120, W, H - 120));
        for (int x = 0; x < W; x += 32) {
            p.setBrush(x % 64 ? tint.lighter(120) : QColor(245, 245, 245));
            p.drawRect(QRectF(x, 104, 32, 18));
        }
        break;
    }
    case 3: { // studio
        QRadialGradient g(QPointF(W * 0.5, H * 0.4), W * 0.9);
        g.setColorAt(0, mix(QColor(150, 154, 162), tint, 0.15));
        g.setColorAt(1, QColor(40, 42, 48));
        p.fillRect(0, 0, W, H, g);
        break;
    }
    default: { // evening lights
        p.fillRect(0, 0, W, H, vertical(0, H, QColor(20, 18, 40), QColor(60, 30, 60)));
        for (int k = 0; k < 16; ++k) {
            const QColor c = k % 3 ? QColor(255, 190, 90) : tint.lighter(140);
            softGlow(p, QPointF(r.range(0, W), r.range(0, H * 0.7)), r.range(8, 22), alpha(c, 110));
        }
        break;
    }
    }
}

QImage makeDriver(int index) {
    const int W = 192, H = 240;
    Rng r(1000 + index * 7919);
    const Livery& lv = liveries()[index % 10];
    static const QColor tones[] = {
        QColor(255, 226, 200), QColor(246, 208, 174), QColor(236, 192, 152), QColor(222, 172, 130),
        QColor(198, 146, 106), QColor(170, 118, 82),  QColor(132, 88, 60),   QColor(100, 66, 46)};
    static const QColor hairs[] = {
        QColor(30, 26, 24),    QColor(64, 42, 30),  QColor(112, 72, 42),   QColor(152, 106, 62),
        QColor(222, 184, 104), QColor(152, 62, 30), QColor(150, 150, 152), QColor(236, 226, 202)};
    static const QColor irises[] = {QColor(90, 58, 34), QColor(50, 32, 22), QColor(60, 110, 170),
                                    QColor(70, 130, 80), QColor(130, 100, 50)};
    Person f;
    f.female = index == 4 || index == 9 || index == 15 || index == 22 || index == 27;
    const int tone = (index * 5 + r.pick(2)) % 8;
    f.skin = tones[tone];
    f.hair = tone >= 5 ? hairs[r.pick(2)] : hairs[(index * 3 + r.pick(3)) % 8];
    if (!f.female && index % 11 == 6)
        f.hair = hairs[6]; // a veteran
    f.eyes = tone >= 4 ? irises[r.pick(2)] : irises[r.pick(5)];
    static const int maleStyles[] = {0, 2, 3, 6, 1, 7, 2, 0};
    f.hairStyle = f.female ? 4 + r.pick(2) : maleStyles[(index + r.pick(3)) % 8];
    f.mouth = r.pick(3);
    f.beard = !f.female && r.unit() < 0.22;
    f.moustache = !f.female && !f.beard && r.unit() < 0.12;
    f.rx = r.range(37, 41);
    f.ry = f.rx * r.range(1.17, 1.27);
    f.centre = QPointF(96 + r.range(-4, 4), 100);
    f.eyeScale = r.range(0.85, 1.15);
    f.eyeSpread = r.range(0.36, 0.44);
    f.browLift = r.range(-1.5, 2.5);
    f.browTilt = r.range(-2, 2);
    f.outfit = lv.primary;
    f.trim = lv.secondary;
    const int mode =
        (index + index / 10) % 4; // 0 bare head, 1 helmet under arm, 2 helmet on, 3 cap
    if (mode == 3 && (f.hairStyle == 3 || f.hairStyle == 6))
        f.hairStyle = 0; // under a cap

    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    portraitBackground(p, (index * 3 + r.pick(2)) % 5, lv.primary, W, H, r);
    if (mode != 2)
        drawHairBack(p, f);
    drawNeckAndEars(p, f);
    drawOveralls(p, f, H, r);
    if (mode == 2) {
        // Helmet on, visor raised: only the eyes show through the opening.
        const double x = f.centre.x(), y = f.centre.y();
        QPainterPath shell;
        shell.addEllipse(QPointF(x, y - f.ry * 0.12), f.rx * 1.38, f.ry * 1.25);
        QPainterPath opening;
        opening.addRoundedRect(QRectF(x - f.rx * 0.82, y - f.ry * 0.3, f.rx * 1.64, f.ry * 0.62),
                               10, 10);
        p.save();
        p.setClipPath(opening);
        p.fillRect(opening.boundingRect(), QColor(236, 236, 232));
        Person inner = f;
        inner.beard = inner.moustache = false;
        p.setClipPath(opening.intersected(faceShape(f)).translated(0, 0));
        QPainterPath skinBand;
        skinBand.addRoundedRect(QRectF(x - f.rx * 0.72, y - f.ry * 0.22, f.rx * 1.44, f.ry * 0.5),
                                8, 8);
        p.setClipPath(skinBand);
        drawFace(p, inner);
        p.restore();
        QRadialGradient g(QPointF(x - f.rx * 0.5, y - f.ry * 0.8), f.rx * 2.2);
        g.setColorAt(0, lv.helmet.lighter(150));
        g.setColorAt(0.6, lv.helmet);
        g.setColorAt(1, lv.helmet.darker(170));
        p.setPen(QPen(QColor(10, 10, 10), 1.4));
        p.setBrush(g);
        p.drawPath(shell.subtracted(opening));
        p.save();
        p.setClipPath(shell.subtracted(opening));
        p.setPen(QPen(lv.accent, 8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - f.rx * 1.2, y - f.ry * 1.1, f.rx * 2.4, f.ry * 1.3), 0, 180 * 16);
        p.setPen(QPen(lv.secondary, 5));
        p.drawLine(QPointF(x, y - f.ry * 1.5), QPointF(x, y - f.ry * 0.45));
        p.restore();
        // Raised visor.
        QPainterPath visor;
        visor.addRoundedRect(QRectF(x - f.rx * 0.95, y - f.ry * 0.62, f.rx * 1.9, f.ry * 0.3), 8,
                             8);
        QLinearGradient vg(0, y - f.ry * 0.62, 0, y - f.ry * 0.32);
        vg.setColorAt(0, QColor(110, 140, 190));
        vg.setColorAt(1, QColor(20, 22, 40));
        p.setPen(QPen(QColor(5, 5, 5), 1.2));
        p.setBrush(vg);
        p.drawPath(visor);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.drawLine(QPointF(x - f.rx * 0.5, y + f.ry * 0.6),
                   QPointF(x + f.rx * 0.5, y + f.ry * 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(x - 14, y + f.ry * 0.7, 28, 8), 2, 2);
    } else {
        drawFace(p, f);
        drawHairFront(p, f);
    }
    if (mode == 3) {
        // Team cap.
        const double x = f.centre.x(), y = f.centre.y();
        QPainterPath crown;
        crown.moveTo(x - f.rx * 1.08, y - f.ry * 0.38);
        crown.cubicTo(x - f.rx * 1.15, y - f.ry * 1.45, x + f.rx * 1.15, y - f.ry * 1.45,
                      x + f.rx * 1.08, y - f.ry * 0.38);
        crown.closeSubpath();
        p.setPen(QPen(lv.primary.darker(200), 1));
        p.setBrush(vertical(y - f.ry * 1.2, y - f.ry * 0.4, lv.primary.lighter(130),
                            lv.primary.darker(120)));
        p.drawPath(crown);
        QPainterPath brim;
        brim.moveTo(x - f.rx * 1.1, y - f.ry * 0.4);
        brim.quadTo(x, y - f.ry * 0.05, x + f.rx * 1.1, y - f.ry * 0.4);
        brim.quadTo(x, y - f.ry * 0.3, x - f.rx * 1.1, y - f.ry * 0.4);
        p.setBrush(lv.secondary.darker(110));
        p.drawPath(brim);
        p.setPen(Qt::NoPen);
        p.setBrush(lv.secondary);
        p.drawRoundedRect(QRectF(x - 13, y - f.ry * 0.95, 26, 12), 3, 3);
        p.setPen(lv.primary.darker(140));
        p.setFont(font("DejaVu Sans", 9, true, true));
        p.drawText(QRectF(x - 13, y - f.ry * 0.95, 26, 12), Qt::AlignCenter,
                   QString::number(lv.number));
    }
    if (mode == 1) {
        // Helmet tucked under the arm: the forearm crosses below it, the glove holds it.
        const bool left = index % 2 == 0;
        const double side = left ? 1 : -1;
        const QPointF hc(left ? 48 : 144, 198);
        drawHelmetSide(p, hc, 44, lv.helmet, lv.accent, left);
        const QPointF elbow(hc.x() - side * 70, 246), wrist(hc.x() + side * 26, 222);
        QLinearGradient sleeve(0, 205, 0, 250);
        sleeve.setColorAt(0, f.outfit.lighter(115));
        sleeve.setColorAt(1, f.outfit.darker(150));
        p.setPen(QPen(f.outfit.darker(220), 30, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(elbow, wrist);
        p.setPen(QPen(QBrush(sleeve), 28, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(elbow, wrist);
        p.setPen(QPen(f.trim, 4, Qt::SolidLine, Qt::FlatCap));
        const QPointF along =
            (wrist - elbow) / std::hypot(wrist.x() - elbow.x(), wrist.y() - elbow.y());
        const QPointF across(-along.y(), along.x());
        p.drawLine(elbow + across * 8, wrist + across * 8 - along * 10);
        // Glove over the helmet's lower edge.
        const QPointF hand = wrist + along * 12;
        p.setPen(QPen(QColor(8, 8, 10), 1));
        p.setBrush(vertical(hand.y() - 14, hand.y() + 14, QColor(70, 72, 80), QColor(20, 20, 24)));
        p.drawEllipse(hand, 15, 13);
        p.setPen(QPen(QColor(90, 92, 100), 1.2));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(hand + QPointF(side * 2, k * 5.0), hand + QPointF(side * 12, k * 5.0));
        p.setPen(Qt::NoPen);
        p.setBrush(f.trim);
        p.drawRoundedRect(QRectF(hand.x() - 6, hand.y() - 12, 12, 5), 2, 2);
    }
    // Soft vignette.
    QRadialGradient v(QPointF(W / 2.0, H / 2.0), H * 0.75);
    v.setColorAt(0.7, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, W, H, v);
    return img;
}

QImage makeNoDriver() {
    const int W = 192, H = 240;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    QRadialGradient g(QPointF(W / 2.0, H * 0.4), W);
    g.setColorAt(0, QColor(120, 124, 132));
    g.setColorAt(1, QColor(44, 46, 52));
    p.fillRect(0, 0, W, H, g);
    QPainterPath sil;
    sil.addEllipse(QPointF(96, 92), 38, 46);
    sil = sil.united(torsoShape(QPointF(96, 146), 84, H));
    QPainterPath neck;
    neck.addRect(QRectF(80, 120, 32, 30));
    sil = sil.united(neck);
    p.setPen(QPen(QColor(150, 154, 162), 2, Qt::DashLine));
    p.setBrush(vertical(40, H, QColor(82, 86, 94), QColor(60, 62, 70)));
    p.drawPath(sil);
    p.setPen(QColor(150, 154, 162));
    p.setFont(font("DejaVu Sans", 48, true));
    p.drawText(QRectF(56, 50, 80, 84), Qt::AlignCenter, "?");
    p.setFont(font("IPAPGothic", 16, true));
    p.setPen(QColor(200, 204, 210));
    p.drawText(QRectF(0, 190, W, 30), Qt::AlignCenter, QString::fromUtf8("ドライバー未定"));
    return img;
}

QImage makeSecretary() {
    const int W = 208, H = 244;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Team office: warm wall, a window onto the circuit, a trophy on the shelf.
    p.fillRect(0, 0, W, H, vertical(0, H, QColor(250, 240, 222), QColor(226, 206, 180)));
    const QRectF window(10, 18, 70, 96);
    p.fillRect(window, vertical(window.top(), window.bottom(), QColor(110, 180, 240),
                                QColor(200, 230, 250)));
    p.fillRect(QRectF(10, 84, 70, 30), QColor(90, 160, 90));
    p.fillRect(QRectF(10, 92, 70, 7), QColor(90, 90, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(32, 40), 14, 5);
    p.drawEllipse(QPointF(60, 52), 10, 4);
    p.setPen(QPen(QColor(250, 250, 250), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(45, 18), QPointF(45, 114));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(150, 78, 58, 6), QColor(150, 100, 60));
    QPainterPath cup;
    cup.moveTo(168, 50);
    cup.lineTo(192, 50);
    cup.quadTo(192, 66, 180, 68);
    cup.lineTo(180, 72);
    cup.lineTo(186, 78);
    cup.lineTo(174, 78);
    cup.lineTo(180, 72);
    cup.lineTo(180, 68);
    cup.quadTo(168, 66, 168, 50);
    p.setBrush(vertical(50, 78, QColor(255, 230, 120), QColor(200, 150, 30)));
    p.drawPath(cup);
    p.setPen(QPen(QColor(210, 160, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(162, 52, 10, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(188, 52, 10, 10), -90 * 16, 180 * 16);

    Person f;
    f.anime = true;
    f.female = true;
    f.skin = QColor(255, 228, 210);
    f.hair = QColor(140, 84, 50);
    f.eyes = QColor(60, 120, 180);
    f.hairStyle = 4;
    f.mouth = 3;
    f.centre = QPointF(104, 104);
    f.rx = 40;
    f.ry = 44;
    drawHairBack(p, f);
    drawNeckAndEars(p, f);
    // Blazer over a white blouse with a ribbon.
    const QPointF neck(104, f.centre.y() + f.ry * 1.05);
    const QPainterPath torso = torsoShape(neck, 68, H);
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(vertical(neck.y(), H, QColor(50, 70, 140), QColor(26, 36, 84)));
    p.drawPath(torso);
    QPainterPath blouse;
    blouse.moveTo(neck.x() - 18, neck.y() - 2);
    blouse.lineTo(neck.x() + 18, neck.y() - 2);
    blouse.lineTo(neck.x() + 4, H);
    blouse.lineTo(neck.x() - 4, H);
    blouse.closeSubpath();
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(blouse);
    p.setPen(QPen(QColor(30, 40, 90), 2));
    p.drawLine(QPointF(neck.x() - 18, neck.y() - 2), QPointF(neck.x() - 4, H));
    p.drawLine(QPointF(neck.x() + 18, neck.y() - 2), QPointF(neck.x() + 4, H));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 60));
    p.drawPolygon(QPolygonF({QPointF(neck.x(), neck.y() + 6), QPointF(neck.x() - 15, neck.y() - 2),
                             QPointF(neck.x() - 15, neck.y() + 14)}));
    p.drawPolygon(QPolygonF({QPointF(neck.x(), neck.y() + 6), QPointF(neck.x() + 15, neck.y() - 2),
                             QPointF(neck.x() + 15, neck.y() + 14)}));
    p.drawEllipse(QPointF(neck.x(), neck.y() + 6), 4, 4);
    // Name badge.
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(140, 214, 34, 14), 2, 2);
    p.setBrush(QColor(220, 40, 60));
    p.drawRect(QRectF(140, 214, 34, 3));
    p.setPen(QColor(40, 40, 60));
    p.setFont(font("IPAPGothic", 8, true));
    p.drawText(QRectF(140, 216, 34, 12), Qt::AlignCenter, QString::fromUtf8("秘書"));
    drawFace(p, f);
    drawHairFront(p, f);
    // Soft brows drawn over the fringe.
    for (int side : {-1, 1}) {
        QPainterPath brow;
        const double by = eyeLine(f) - f.rx * 0.66;
        brow.moveTo(104 + side * f.rx * 0.2, by + 1);
        brow.quadTo(104 + side * f.rx * 0.42, by - 3, 104 + side * f.rx * 0.62, by + 1);
        p.setPen(QPen(alpha(f.hair.darker(150), 170), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
    // A little tuft on top.
    p.setPen(QPen(f.hair.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath tuft;
    tuft.moveTo(104, f.centre.y() - f.ry * 1.08);
    tuft.cubicTo(100, f.centre.y() - f.ry * 1.5, 120, f.centre.y() - f.ry * 1.45, 116,
                 f.centre.y() - f.ry * 1.3);
    p.drawPath(tuft);
    // Headset: band over the head, ear pads, microphone towards the mouth.
    p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(104 - f.rx * 1.12, f.centre.y() - f.ry * 1.2, f.rx * 2.24, f.ry * 2.2),
              10 * 16, 160 * 16);
    for (int side : {-1, 1}) {
        p.setPen(QPen(QColor(30, 30, 36), 1.2));
        p.setBrush(vertical(80, 130, QColor(90, 94, 104), QColor(40, 42, 50)));
        p.drawRoundedRect(QRectF(104 + side * f.rx * 1.1 - 8, f.centre.y() - 10, 16, 30), 7, 7);
        p.setBrush(QColor(240, 120, 40));
        p.drawEllipse(QPointF(104 + side * f.rx * 1.1, f.centre.y() + 5), 3.5, 3.5);
    }
    QPainterPath boom;
    boom.moveTo(104 + f.rx * 1.08, f.centre.y() + 14);
    boom.cubicTo(104 + f.rx * 1.0, f.centre.y() + 44, 104 + f.rx * 0.6, f.centre.y() + 50,
                 104 + f.rx * 0.32, f.centre.y() + 48);
    p.setPen(QPen(QColor(40, 40, 46), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(104 + f.rx * 0.3, f.centre.y() + 48), 5, 4);
    return img;
}

QImage makeAnnouncer() {
    const int W = 208, H = 244;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Commentary booth with a view over the main straight.
    p.fillRect(0, 0, W, H, vertical(0, H, QColor(28, 34, 56), QColor(14, 16, 28)));
    const QRectF view(0, 14, W, 110);
    p.fillRect(view,
               vertical(view.top(), view.bottom(), QColor(120, 170, 230), QColor(210, 225, 240)));
    p.fillRect(QRectF(0, 70, W, 54), QColor(80, 150, 80));
    p.fillRect(QRectF(0, 86, W, 16), QColor(80, 80, 88));
    p.fillRect(QRectF(0, 101, W, 2), QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 90));
    p.drawPolygon(QPolygonF({QPointF(0, 50), QPointF(130, 56), QPointF(130, 72), QPointF(0, 72)}));
    Rng r(55);
    for (int k = 0; k < 60; ++k) {
        p.setBrush(QColor::fromHsv(r.pick(360), 120, 230));
        p.drawRect(QRectF(r.range(0, 128), r.range(58, 70), 2, 2));
    }
    // Two blurred cars on the straight.
    p.setBrush(QColor(210, 30, 40, 200));
    p.drawRoundedRect(QRectF(140, 88, 30, 7), 3, 3);
    p.setBrush(QColor(30, 90, 220, 200));
    p.drawRoundedRect(QRectF(40, 92, 30, 7), 3, 3);
    p.setPen(QPen(QColor(20, 24, 40), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(view);
    p.drawLine(QPointF(104, 14), QPointF(104, 124));
    // ON AIR lamp.
    softGlow(p, QPointF(176, 8), 30, QColor(255, 40, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawRoundedRect(QRectF(150, 1, 54, 15), 3, 3);
    p.setPen(QColor(255, 240, 240));
    p.setFont(font("DejaVu Sans", 10, true));
    p.drawText(QRectF(150, 1, 54, 15), Qt::AlignCenter, "ON AIR");

    Person f;
    f.skin = QColor(238, 196, 160);
    f.hair = QColor(52, 36, 28);
    f.eyes = QColor(70, 46, 30);
    f.hairStyle = 2;
    f.mouth = 3;
    f.glasses = true;
    f.centre = QPointF(90, 100);
    f.rx = 36;
    f.ry = 44;
    drawNeckAndEars(p, f);
    // Suit, shirt, tie.
    const QPointF neck(90, f.centre.y() + f.ry * 1.1);
    const QPainterPath torso = torsoShape(neck, 84, H);
    p.setPen(QPen(QColor(10, 10, 16), 1.2));
    p.setBrush(vertical(neck.y(), H, QColor(70, 74, 90), QColor(34, 36, 46)));
    p.drawPath(torso);
    QPainterPath shirt;
    shirt.moveTo(neck.x() - 20, neck.y() - 6);
    shirt.lineTo(neck.x() + 20, neck.y() - 6);
    shirt.lineTo(neck.x() + 6, H);
    shirt.lineTo(neck.x() - 6, H);
    shirt.closeSubpath();
    p.setBrush(QColor(245, 246, 250));
    p.drawPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(neck.y(), H, QColor(200, 30, 40), QColor(130, 10, 20)));
    p.drawPolygon(
        QPolygonF({QPointF(neck.x() - 6, neck.y() - 2), QPointF(neck.x() + 6, neck.y() - 2),
                   QPointF(neck.x() + 3, neck.y() + 8), QPointF(neck.x() + 9, H),
                   QPointF(neck.x() - 9, H), QPointF(neck.x() - 3, neck.y() + 8)}));
    p.setPen(QPen(QColor(20, 22, 30), 2));
    p.drawLine(QPointF(neck.x() - 22, neck.y() - 4), QPointF(neck.x() - 10, H));
    p.drawLine(QPointF(neck.x() + 22, neck.y() - 4), QPointF(neck.x() + 10, H));
    drawFace(p, f);
    drawHairFront(p, f);
    // Hand-held microphone with the broadcaster's flag.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(vertical(170, 244, QColor(60, 62, 70), QColor(20, 20, 24)));
    p.drawPolygon(
        QPolygonF({QPointF(138, 170), QPointF(152, 170), QPointF(168, 244), QPointF(146, 244)}));
    p.setBrush(vertical(150, 170, QColor(240, 120, 30), QColor(190, 80, 10)));
    p.drawRect(QRectF(132, 150, 26, 22));
    p.setPen(QColor(255, 255, 255));
    p.setFont(font("DejaVu Sans", 9, true));
    p.drawText(QRectF(132, 150, 26, 22), Qt::AlignCenter, "VGP");
    QRadialGradient grille(QPointF(140, 128), 22);
    grille.setColorAt(0, QColor(230, 232, 238));
    grille.setColorAt(1, QColor(90, 92, 100));
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(grille);
    p.drawEllipse(QPointF(145, 136), 16, 16);
    p.save();
    QPainterPath ball;
    ball.addEllipse(QPointF(145, 136), 16, 16);
    p.setClipPath(ball);
    p.setPen(QPen(QColor(60, 60, 66, 120), 1));
    for (int k = -16; k <= 16; k += 4) {
        p.drawLine(QPointF(129, 136 + k), QPointF(161, 136 + k));
        p.drawLine(QPointF(145 + k, 120), QPointF(145 + k, 152));
    }
    p.restore();
    // Sleeve and shirt cuff coming up from the lower right, hand around the handle.
    p.setPen(QPen(QColor(14, 14, 20), 32, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 262), QPointF(160, 222));
    p.setPen(QPen(QBrush(vertical(200, 250, QColor(78, 82, 100), QColor(36, 38, 48))), 30,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 262), QPointF(160, 222));
    p.setPen(QPen(QColor(240, 242, 246), 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(160, 222), QPointF(153, 217));
    p.setPen(QPen(f.skin.darker(140), 1));
    p.setBrush(vertical(186, 216, f.skin.lighter(105), f.skin.darker(110)));
    p.drawRoundedRect(QRectF(130, 186, 30, 30), 10, 10);
    p.setPen(QPen(f.skin.darker(150), 1.2));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(132, 194 + k * 7), QPointF(145, 194 + k * 7));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Course maps.

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

// Points every `step` pixels along a closed polyline.
std::vector<QPointF> resample(const std::vector<QPointF>& pts, double step) {
    std::vector<QPointF> out;
    const int n = int(pts.size());
    double carry = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = pts[i], b = pts[(i + 1) % n];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        double t = carry;
        while (t < len) {
            out.push_back(a + (b - a) * (t / len));
            t += step;
        }
        carry = t - len;
    }
    return out;
}

void fitInto(std::vector<QPointF>& pts, QRectF area) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const QPointF& q : pts) {
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    const double s = std::min(area.width() / (x1 - x0), area.height() / (y1 - y0));
    const QPointF shift(area.center().x() - (x0 + x1) / 2 * s,
                        area.center().y() - (y0 + y1) / 2 * s);
    for (QPointF& q : pts)
        q = q * s + shift;
}

// A closed course fitted to the map: straights joined by rounded corners of varied radius,
// never crossing or touching itself. The returned points are evenly spaced and start on the
// middle of the longest straight, where the start/finish line goes.
std::vector<QPointF> courseLine(int course, QRectF area) {
    for (int attempt = 0;; ++attempt) {
        Rng r(500 + course * 131 + attempt * 7);
        const int n = 7 + r.pick(6);
        const double rotation = r.range(0, 2 * kPi);
        const double stretch = r.range(0.55, 1.0);
        std::vector<QPointF> corners;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * kPi * (k + r.range(-0.35, 0.35)) / n;
            double rad = r.range(0.6, 1.0);
            if (r.unit() < 0.3)
                rad *= r.range(0.3, 0.6); // a corner cutting into the infield
            const QPointF q(std::cos(a) * rad, std::sin(a) * rad * stretch);
            corners.emplace_back(q.x() * std::cos(rotation) - q.y() * std::sin(rotation),
                                 q.x() * std::sin(rotation) + q.y() * std::cos(rotation));
        }
        if (course % 2)
            std::reverse(corners.begin(), corners.end());
        fitInto(corners, area);
        // Round each corner with a quadratic curve; its size sets how fast the bend is.
        std::vector<QPointF> rough;
        std::vector<std::pair<double, size_t>> straights; // length, index where it starts
        for (int i = 0; i < n; ++i) {
            const QPointF prev = corners[(i + n - 1) % n], v = corners[i],
                          next = corners[(i + 1) % n];
            const double lp = std::hypot(prev.x() - v.x(), prev.y() - v.y());
            const double ln = std::hypot(next.x() - v.x(), next.y() - v.y());
            const double d = std::min({r.range(14, 55), lp * 0.45, ln * 0.45});
            const QPointF a = v + (prev - v) * (d / lp), b = v + (next - v) * (d / ln);
            for (int k = 0; k <= 16; ++k) {
                const double t = k / 16.0;
                rough.push_back(a * ((1 - t) * (1 - t)) + v * (2 * t * (1 - t)) + b * (t * t));
            }
            straights.emplace_back(ln - d * 2, rough.size() - 1);
        }
        // Rotate so that the line starts part way down the longest straight.
        const auto longest = *std::max_element(straights.begin(), straights.end());
        const size_t from = longest.second;
        const QPointF s0 = rough[from], s1 = rough[(from + 1) % rough.size()];
        std::vector<QPointF> ordered;
        ordered.push_back(s0 + (s1 - s0) * 0.3);
        for (size_t k = 1; k <= rough.size(); ++k)
            ordered.push_back(rough[(from + k) % rough.size()]);
        ordered.pop_back();
        ordered.push_back(s0);
        std::vector<QPointF> line = resample(ordered, 3);
        fitInto(line, area);
        const int m = int(line.size());
        const double total = 3.0 * m;
        bool ok = true;
        // Reject lines that pass too close to another part of themselves.
        for (int i = 0; i < m && ok; i += 2)
            for (int j = 0; j < m && ok; ++j) {
                double gap = std::fabs(i - j) * 3.0;
                gap = std::min(gap, total - gap);
                if (gap < 60)
                    continue;
                if (segmentDistance(line[i], line[j], line[(j + 1) % m]) < 24)
                    ok = false;
            }
        // A bend tighter than the track is wide shows as a kink.
        for (int i = 0; i < m && ok; ++i) {
            const QPointF a = line[(i + m - 3) % m], b = line[i], c = line[(i + 3) % m];
            const double ab = std::hypot(b.x() - a.x(), b.y() - a.y());
            const double bc = std::hypot(c.x() - b.x(), c.y() - b.y());
            const double ca = std::hypot(a.x() - c.x(), a.y() - c.y());
            const double area2 =
                std::fabs((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()));
            if (area2 > 1e-9 && ab * bc * ca / (2 * area2) < 9)
                ok = false;
        }
        // Long enough to read as a circuit, and with a real main straight.
        if (total < 700 || longest.first < 40)
            ok = false;
        if (ok || attempt > 2000)
            return line;
    }
}

QImage makeCourse(int course) {
    const int W = 400, H = 300;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    p.fillRect(0, 0, W, H, QColor(22, 58, 32));
    for (int k = 0; k < W + H; k += 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 8));
        p.drawPolygon(QPolygonF(
            {QPointF(k, 0), QPointF(k + 12, 0), QPointF(k + 12 - H, H), QPointF(k - H, H)}));
    }
    QRadialGradient vignette(QPointF(W / 2.0, H / 2.0), W * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(0, 0, W, H, vignette);

    const std::vector<QPointF> line = courseLine(course, QRectF(40, 40, W - 80, H - 80));
    const QPainterPath track = polyPath(line, true);
    // Trees, kept away from the track.
    Rng r(77 + course);
    QPainterPathStroker keepOut;
    keepOut.setWidth(40);
    const QPainterPath clearance = keepOut.createStroke(track);
    for (int k = 0; k < 70; ++k) {
        const QPointF c(r.range(8, W - 8), r.range(8, H - 8));
        if (clearance.contains(c))
            continue;
        const double rad = r.range(3, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(12, 40, 20, 200));
        p.drawEllipse(c + QPointF(1.5, 1.5), rad, rad);
        p.setBrush(QColor(34 + r.pick(20), 86 + r.pick(30), 44, 230));
        p.drawEllipse(c, rad, rad);
    }
    const int m = int(line.size());
    auto tangentAt = [&](int i) {
        const QPointF d = line[(i + 2) % m] - line[(i + m - 2) % m];
        const double len = std::hypot(d.x(), d.y());
        return d / len;
    };
    auto normalAt = [&](int i) {
        const QPointF t = tangentAt(i);
        return QPointF(-t.y(), t.x());
    };
    // The arrow goes outside the circuit, the pit lane inside.
    const int from = 6, to = std::min(m / 6, 30);
    const double side = 20;
    const QPointF mid = line[(from + to) / 2], nm = normalAt((from + to) / 2);
    const double outward = track.contains(mid + nm * side) ? -1 : 1;

    // Pit lane alongside the main straight, on the inside.
    std::vector<QPointF> pit;
    const int span = std::min(m / 8, 26);
    for (int k = -span; k <= span; ++k) {
        const int i = (k + m) % m;
        const double ease = std::min(1.0, (span - std::abs(k)) / 6.0);
        pit.push_back(line[i] - normalAt(i) * (15 * ease * outward));
    }
    const QPainterPath pitPath = polyPath(pit, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 236, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);
    p.setPen(QPen(QColor(96, 98, 104), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);

    // Track: shadow, white edge, asphalt, faint centre line.
    p.setPen(QPen(QColor(0, 0, 0, 90), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track.translated(2, 3));
    p.setPen(QPen(QColor(236, 236, 230), 17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(70, 72, 78), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1, Qt::DashLine));
    p.drawPath(track);

    // Start/finish: a chequered band across the track at the first point.
    const QPointF s0 = line[0];
    const QPointF t0 = tangentAt(0);
    const QPointF n0 = normalAt(0);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            const QPointF corner = s0 + n0 * (-9 + col * 3.0) + t0 * (-3 + row * 3.0);
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 ? QColor(20, 20, 20) : QColor(250, 250, 250));
            p.drawPolygon(QPolygonF(
                {corner, corner + n0 * 3.0, corner + n0 * 3.0 + t0 * 3.0, corner + t0 * 3.0}));
        }
    // Direction arrow beside the track, just after the start.
    std::vector<QPointF> arrow;
    for (int i = from; i <= to; ++i)
        arrow.push_back(line[i % m] + normalAt(i % m) * side * outward);
    p.setPen(QPen(QColor(0, 0, 0, 100), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polyPath(arrow, false).translated(1, 1.5));
    p.setPen(QPen(QColor(255, 210, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(polyPath(arrow, false));
    const QPointF tip = arrow.back();
    const QPointF dir = tangentAt(to % m);
    const QPointF nrm(-dir.y(), dir.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(QPolygonF({tip + dir * 10.0, tip + nrm * 6.5, tip - nrm * 6.5}));
    // Label by the start line.
    const QPointF label = s0 - n0 * 32 * outward;
    p.setFont(font("DejaVu Sans", 10, true));
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(label.x() - 29, label.y() - 9, 60, 20), Qt::AlignCenter, "START");
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(label.x() - 30, label.y() - 10, 60, 20), Qt::AlignCenter, "START");
    // A small north sign.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPolygon(QPolygonF({QPointF(W - 18, 10), QPointF(W - 23, 24), QPointF(W - 13, 24)}));
    p.setFont(font("DejaVu Sans", 9, true));
    p.drawText(QRectF(W - 28, 24, 20, 14), Qt::AlignCenter, "N");
    return img;
}

// ---------------------------------------------------------------------------------------------
// Chequered flag icon, drawn for each size so the checks stay crisp.

QImage makeFlag(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    setup(p);
    const double s = size / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, size, QColor(220, 220, 226), QColor(120, 120, 130)));
    p.drawRoundedRect(QRectF(3 * s, 2 * s, 2.2 * s, 29 * s), s, s);
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(4.1 * s, 2.4 * s), 1.8 * s, 1.8 * s);
    const int cols = 6, rows = 4;
    auto at = [&](double u, double v) {
        const double x = 5.2 * s + u * 25 * s;
        const double wave = std::sin(u * kPi * 1.6) * 2.4 * s * (0.4 + u);
        return QPointF(x, 4 * s + v * 15 * s + wave);
    };
    QPainterPath outline;
    outline.moveTo(at(0, 0));
    for (int k = 1; k <= 20; ++k)
        outline.lineTo(at(k / 20.0, 0));
    for (int k = 20; k >= 0; --k)
        outline.lineTo(at(k / 20.0, 1));
    outline.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(outline);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            if ((c + r) % 2 == 0)
                continue;
            QPainterPath cell;
            const double u0 = double(c) / cols, u1 = double(c + 1) / cols;
            const double v0 = double(r) / rows, v1 = double(r + 1) / rows;
            cell.moveTo(at(u0, v0));
            for (int k = 1; k <= 4; ++k)
                cell.lineTo(at(u0 + (u1 - u0) * k / 4, v0));
            for (int k = 4; k >= 0; --k)
                cell.lineTo(at(u0 + (u1 - u0) * k / 4, v1));
            cell.closeSubpath();
            p.setBrush(QColor(20, 20, 24));
            p.drawPath(cell);
        }
    // Shading along the folds.
    p.save();
    p.setClipPath(outline);
    QLinearGradient shade(5 * s, 0, 30 * s, 0);
    for (int k = 0; k <= 8; ++k)
        shade.setColorAt(
            k / 8.0, QColor(0, 0, 0, int(60 * (0.5 + 0.5 * std::cos(k / 8.0 * kPi * 1.6 * 2)))));
    p.fillRect(img.rect(), shade);
    p.restore();
    p.setPen(QPen(QColor(30, 30, 34), std::max(1.0, 0.8 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return img;
}

// The flag icon at every size a window title, a task bar or the course picture before
// a game starts may ask for; Qt picks the nearest one.
std::vector<QImage> flagSizes() {
    std::vector<QImage> sizes;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256, 512})
        sizes.push_back(makeFlag(size));
    return sizes;
}

// ---------------------------------------------------------------------------------------------
// Parts: engine and tyre.

QImage makeEngine() {
    const int W = 220, H = 124;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    QRadialGradient bg(QPointF(W / 2.0, H / 2.0), W * 0.7);
    bg.setColorAt(0, QColor(70, 74, 86));
    bg.setColorAt(1, QColor(16, 18, 24));
    p.fillRect(0, 0, W, H, bg);
    p.fillRect(QRectF(0, 104, W, 20), vertical(104, 124, QColor(40, 42, 50), QColor(20, 20, 26)));
    QRadialGradient sh(QPointF(110, 108), 100);
    sh.setColorAt(0, QColor(0, 0, 0, 150));
    sh.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(110, 108);
    p.scale(1, 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.restore();
    const QColor metalDark(52, 56, 64);
    // Gearbox casing on the right.
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vertical(52, 104, QColor(120, 124, 132), QColor(44, 46, 52)));
    p.drawRoundedRect(QRectF(160, 54, 44, 46), 8, 8);
    // Block.
    QPainterPath block;
    block.moveTo(26, 104);
    block.lineTo(22, 60);
    block.lineTo(40, 42);
    block.lineTo(160, 42);
    block.lineTo(168, 60);
    block.lineTo(164, 104);
    block.closeSubpath();
    p.setBrush(vertical(42, 104, QColor(150, 154, 162), metalDark));
    p.drawPath(block);
    p.setPen(QPen(QColor(30, 32, 36, 160), 1));
    for (int x = 36; x < 160; x += 10)
        p.drawLine(QPointF(x, 66), QPointF(x, 98));
    // Cam cover in red with the maker's name.
    QPainterPath cam;
    cam.moveTo(34, 44);
    cam.lineTo(48, 28);
    cam.lineTo(150, 28);
    cam.lineTo(158, 44);
    cam.closeSubpath();
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(vertical(28, 44, QColor(240, 60, 50), QColor(150, 10, 10)));
    p.drawPath(cam);
    p.setPen(QColor(255, 240, 220));
    p.setFont(font("DejaVu Sans", 9, true, true));
    p.drawText(QRectF(48, 28, 100, 16), Qt::AlignCenter, "VELORA  V6");
    // Flared intake trumpets on a plenum, with bolts along the cam cover.
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vertical(22, 30, QColor(70, 72, 80), QColor(30, 30, 34)));
    p.drawRoundedRect(QRectF(44, 22, 104, 8), 3, 3);
    for (int k = 0; k < 6; ++k) {
        const double x = 54 + k * 16.5;
        QPainterPath bell;
        bell.moveTo(x - 7.5, 7);
        bell.quadTo(x - 3.5, 9, x - 3.5, 16);
        bell.lineTo(x - 4, 24);
        bell.lineTo(x + 4, 24);
        bell.lineTo(x + 3.5, 16);
        bell.quadTo(x + 3.5, 9, x + 7.5, 7);
        bell.closeSubpath();
        QLinearGradient chrome(x - 7, 0, x + 7, 0);
        chrome.setColorAt(0, QColor(120, 124, 134));
        chrome.setColorAt(0.35, QColor(250, 250, 255));
        chrome.setColorAt(1, QColor(90, 94, 104));
        p.setPen(QPen(QColor(20, 20, 24), 0.8));
        p.setBrush(chrome);
        p.drawPath(bell);
        p.setBrush(QColor(16, 16, 20));
        p.drawEllipse(QPointF(x, 7), 7.5, 1.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    for (int k = 0; k < 9; ++k)
        p.drawEllipse(QPointF(52 + k * 11.5, 41), 1.3, 1.3);
    // Wiring loom and a control box on the block.
    p.setPen(QPen(QColor(230, 170, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath loom;
    loom.moveTo(30, 58);
    loom.cubicTo(60, 52, 110, 62, 156, 54);
    p.drawPath(loom);
    p.setPen(QPen(QColor(40, 140, 220), 1.2));
    p.drawPath(loom.translated(0, 3));
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vertical(48, 62, QColor(60, 62, 70), QColor(24, 24, 28)));
    p.drawRoundedRect(QRectF(128, 48, 22, 13), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 220, 120));
    p.drawEllipse(QPointF(145, 52), 1.4, 1.4);
    // Exhaust pipes with heat colours, down into the collector.
    for (int k = 0; k < 3; ++k) {
        QPainterPath pipe;
        const double x = 54 + k * 34;
        pipe.moveTo(x, 70);
        pipe.cubicTo(x, 90, x + 20, 96, 150 - k * 4, 92);
        QLinearGradient heat(x, 70, 150, 92);
        heat.setColorAt(0, QColor(210, 170, 110));
        heat.setColorAt(0.5, QColor(150, 90, 160));
        heat.setColorAt(1, QColor(70, 90, 170));
        p.setPen(QPen(QColor(10, 10, 12), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pipe);
        p.setPen(QPen(QBrush(heat), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pipe);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
        p.drawPath(pipe.translated(0, -2));
        p.setBrush(QColor(30, 30, 34));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(x - 7, 64, 14, 8), 2, 2);
    }
    // Turbocharger.
    QRadialGradient turbo(QPointF(178, 76), 20);
    turbo.setColorAt(0, QColor(230, 232, 240));
    turbo.setColorAt(1, QColor(90, 94, 104));
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(turbo);
    p.drawEllipse(QPointF(176, 78), 17, 17);
    p.setBrush(Qt::NoBrush);
    QPainterPath spiral;
    for (int k = 0; k <= 60; ++k) {
        const double a = k / 60.0 * 4 * kPi;
        const double rr = 2 + k / 60.0 * 12;
        const QPointF q(176 + std::cos(a) * rr, 78 + std::sin(a) * rr);
        if (k == 0)
            spiral.moveTo(q);
        else
            spiral.lineTo(q);
    }
    p.setPen(QPen(QColor(60, 62, 70), 1.2));
    p.drawPath(spiral);
    // Highlights.
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.5));
    p.drawLine(QPointF(42, 44), QPointF(158, 44));
    return img;
}

QImage makeTyre() {
    const int W = 220, H = 124;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    QRadialGradient bg(QPointF(W * 0.4, H * 0.4), W * 0.75);
    bg.setColorAt(0, QColor(86, 90, 104));
    bg.setColorAt(1, QColor(20, 22, 30));
    p.fillRect(0, 0, W, H, bg);
    p.fillRect(QRectF(0, 110, W, 14), QColor(24, 24, 30));
    // A second tyre standing behind.
    auto tyre = [&](QPointF c, double r, double depth, QColor band, bool label) {
        // Tread: the far side and the band between the two sidewalls.
        QPainterPath tread;
        tread.addEllipse(c + QPointF(depth, 0), r * 0.86, r);
        tread = tread.united([&] {
            QPainterPath q;
            q.addRect(QRectF(c.x(), c.y() - r, depth, 2 * r));
            return q;
        }());
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(c.y() - r, c.y() + r, QColor(50, 50, 56), QColor(10, 10, 12)));
        p.drawPath(tread);
        // Sheen along the top of the tread.
        p.save();
        p.setClipPath(tread);
        QLinearGradient sheen(0, c.y() - r, 0, c.y() - r * 0.4);
        sheen.setColorAt(0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.35, QColor(255, 255, 255, 45));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(c.x(), c.y() - r, depth + r, r * 0.6), sheen);
        p.restore();
        // Near sidewall.
        QRadialGradient side(c, r);
        side.setColorAt(0.6, QColor(46, 46, 52));
        side.setColorAt(1, QColor(14, 14, 16));
        p.setPen(QPen(QColor(5, 5, 5), 1));
        p.setBrush(side);
        p.save();
        p.translate(c);
        p.scale(0.86, 1);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(band, r * 0.07));
        p.drawEllipse(QPointF(0, 0), r * 0.8, r * 0.8);
        QRadialGradient rim(QPointF(-r * 0.2, -r * 0.2), r * 0.7);
        rim.setColorAt(0, QColor(200, 204, 212));
        rim.setColorAt(1, QColor(60, 62, 70));
        p.setPen(QPen(QColor(10, 10, 12), 1));
        p.setBrush(rim);
        p.drawEllipse(QPointF(0, 0), r * 0.58, r * 0.58);
        p.setPen(QPen(QColor(30, 30, 34), r * 0.06, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * kPi / 10;
            p.drawLine(QPointF(std::cos(a), std::sin(a)) * r * 0.16,
                       QPointF(std::cos(a), std::sin(a)) * r * 0.54);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 40));
        p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
        if (label) {
            // Maker's name along the top of the sidewall, the compound along the bottom.
            auto arcText = [&](const QString& text, double px, bool top) {
                const QFont f = font("DejaVu Sans", px, true);
                const QFontMetricsF metrics(f);
                const double radius = r * 0.7;
                double along = -metrics.horizontalAdvance(text) / 2;
                for (const QChar ch : text) {
                    const double w = metrics.horizontalAdvance(ch);
                    const double a = top ? -kPi / 2 + (along + w / 2) / radius
                                         : kPi / 2 - (along + w / 2) / radius;
                    along += w;
                    p.save();
                    p.translate(std::cos(a) * radius, std::sin(a) * radius);
                    p.rotate((a + (top ? kPi / 2 : -kPi / 2)) * 180 / kPi);
                    QPainterPath glyph;
                    glyph.addText(QPointF(-w / 2, metrics.capHeight() / 2), f, QString(ch));
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(250, 250, 250));
                    p.drawPath(glyph);
                    p.restore();
                }
            };
            arcText("VELORA RACING", r * 0.13, true);
            arcText("SOFT", r * 0.13, false);
        }
        p.restore();
    };
    tyre(QPointF(160, 56), 40, 22, QColor(250, 210, 30), false);
    tyre(QPointF(86, 62), 52, 30, QColor(230, 40, 40), true);
    return img;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--hicolor")
        return writeHicolorIcons(QString::fromLocal8Bit(argv[2])) == 0 ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture-maker OUTPUT_FOLDER\n"
                             "       picture-maker --hicolor ICON_FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "picture-maker: cannot create %s\n", argv[1]);
        return 1;
    }
    auto out = [&](const QString& name) { return QDir(dir).filePath(name); };

    // The splash is shown at its drawn size and never enlarged: twice the pixels serve a
    // 2x screen. The other pictures are drawn at about twice the size shown in a window
    // of its designed size, and stored with half as many pixels again, for 2x screens
    // and enlarged windows alike.
    constexpr double kSplashDetail = 2.0, kDetail = 1.5;
    saveJpeg(detailed(kSplashDetail, makeSplash), out("splash.jpg"));
    for (int t = 0; t < 10; ++t)
        saveJpeg(detailed(kDetail, [t] { return makeTeamCar(t); }), out(QString("i%1.jpg").arg(t)));
    saveJpeg(detailed(kDetail, makeNoTeam), out("i10.jpg"));
    for (int d = 0; d < 30; ++d)
        saveGif(detailed(kDetail, [d] { return makeDriver(d); }), out(QString("%1.gif").arg(d)));
    saveGif(detailed(kDetail, makeNoDriver), out("40.gif"));
    saveGif(detailed(kDetail, makeSecretary), out("hisyo.gif"));
    saveGif(detailed(kDetail, makeAnnouncer), out("ana.gif"));
    for (int c = 0; c < 18; ++c)
        saveGif(detailed(kDetail, [c] { return makeCourse(c); }), out(QString("f%1.gif").arg(c)));
    saveIco(flagSizes(), out("f20.ico"));
    saveJpeg(detailed(kDetail, makeEngine), out("engine.jpg"));
    saveJpeg(detailed(kDetail, makeTyre), out("tyre.jpg"));

    if (g_failures) {
        std::fprintf(stderr, "picture-maker: %d problem(s)\n", g_failures);
        return 1;
    }
    std::printf("picture-maker: wrote every picture to %s\n", argv[1]);
    return 0;
}
