/*
 * Paints a chequered flag on a pole into square transparent images for each desktop icon size, and
 * writes them as PNG files. For one size, layoutFor turns it into whole-pixel geometry, and then
 * drawPole and drawCloth paint in that order, with antialiasing off except for the round knob.
 * writeHicolorIcons saves each size under its own NxN folder and reloads the file. It counts
 * failures and carries on, rather than stopping at the first one.
 */
#include "HicolorIcons.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// The flag's geometry in whole pixels for one icon size.
struct FlagLayout {
    int margin, poleLeft, poleWidth, knob;
    int flagLeft, flagTop, cell, cols, rows, outline;
};

// For size 16 this gives margin 1, pole 2 wide at x 1, no knob, 4×3 cells of 3 px from x 3, top 2
// and outline 1. For size 64 it gives margin 4, pole 5 wide at x 6, knob 7, 6×4 cells of 8 px from
// x 11, top 8 and outline 1.
FlagLayout layoutFor(int size) {
    FlagLayout l{};
    l.margin = std::max(1, size / 16);
    l.poleWidth = std::max(2, size / 12);
    l.poleLeft = l.margin + (size >= 32 ? size / 32 : 0);
    l.knob = size >= 32 ? l.poleWidth + 2 * std::max(1, size / 64) : 0;
    l.cols = size <= 32 ? 4 : 6;
    l.rows = size <= 32 ? 3 : 4;
    l.flagLeft = l.poleLeft + l.poleWidth;
    // Integer division keeps every square a whole number of pixels. Any leftover pixels stay
    // transparent at the right.
    l.cell = (size - l.margin - l.flagLeft) / l.cols;
    l.flagTop = l.margin + std::max(1, l.knob / 2 + 1);
    l.outline = std::max(1, size / 48);
    return l;
}

void drawPole(QPainter& p, const FlagLayout& l, int size) {
    // The pole starts at the knob's middle, so the knob covers its top end.
    const int top = l.margin + l.knob / 2;
    const int height = size - l.margin - top;
    // Splits the pole into a light left part and a darker right part; a 2 px pole gets one pixel
    // of each.
    const int light = std::max(1, l.poleWidth / 2);
    p.fillRect(l.poleLeft, top, light, height, QColor(214, 216, 222));
    p.fillRect(l.poleLeft + light, top, l.poleWidth - light, height, QColor(132, 134, 146));
    if (l.knob > 0) {
        // The golden knob on top is round: the one part drawn with smoothing.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(150, 100, 10), std::max(1.0, l.knob / 8.0)));
        p.setBrush(QColor(255, 204, 40));
        const double r = l.knob / 2.0;
        // Shrinking the radius by half a pixel keeps the round edge inside the knob's square.
        p.drawEllipse(QPointF(l.poleLeft + l.poleWidth / 2.0, l.margin + r), r - 0.5, r - 0.5);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
}

void drawCloth(QPainter& p, const FlagLayout& l) {
    const int w = l.cell * l.cols, h = l.cell * l.rows;
    for (int c = 0; c < l.cols; ++c)
        for (int r = 0; r < l.rows; ++r) {
            // A square is dark where column plus row is odd, so the top-left square is white.
            const bool dark = (c + r) % 2 == 1;
            p.fillRect(l.flagLeft + c * l.cell, l.flagTop + r * l.cell, l.cell, l.cell,
                       dark ? QColor(22, 22, 28) : QColor(250, 250, 250));
        }
    // A dark border keeps the white squares visible on a light panel.
    const QColor border(40, 40, 48);
    // The border is drawn on the top, bottom and right edges only; the left edge meets the pole.
    const int t = l.outline;
    p.fillRect(l.flagLeft, l.flagTop, w, t, border);
    p.fillRect(l.flagLeft, l.flagTop + h - t, w, t, border);
    p.fillRect(l.flagLeft + w - t, l.flagTop, t, h, border);
}

} // namespace

const std::vector<int>& hicolorSizes() {
    // Built once, on the first call.
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QImage makeHicolorIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const FlagLayout l = layoutFor(size);
    drawPole(p, l, size);
    drawCloth(p, l);
    return img;
}

int writeHicolorIcons(const QString& folder) {
    int problems = 0;
    for (int size : hicolorSizes()) {
        const QString dir = QDir(folder).filePath(QString("%1x%1").arg(size));
        const QString path = QDir(dir).filePath("velora.png");
        const QImage icon = makeHicolorIcon(size);
        // The folder is created before saving. If either step fails, the read-back check is
        // skipped for that size.
        if (!QDir().mkpath(dir) || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "picture-maker: cannot write %s\n", qPrintable(path));
            ++problems;
            continue;
        }
        const QImage back = QImageReader(path).read();
        // Checks that PNG kept both the size and the transparency.
        if (back.size() != QSize(size, size) || !back.hasAlphaChannel()) {
            std::fprintf(stderr, "picture-maker: %s does not read back\n", qPrintable(path));
            ++problems;
        }
    }
    return problems;
}
