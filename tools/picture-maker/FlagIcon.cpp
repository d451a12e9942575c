// The chequered flag icon of the game's windows.
#include "FlagIcon.h"

#include "Painting.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

QImage makeFlag(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    setup(p);
    // Every length below is given for a 32-px icon and scaled by s. At size 16, s = 0.5; at 512, s
    // = 16.
    const double s = size / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, size, QColor(220, 220, 226), QColor(120, 120, 130)));
    p.drawRoundedRect(QRectF(3 * s, 2 * s, 2.2 * s, 29 * s), s, s);
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(4.1 * s, 2.4 * s), 1.8 * s, 1.8 * s);
    const int cols = 6, rows = 4;
    // Maps a point of the unit square onto the flag cloth. u runs along the flag from the pole and
    // v runs down it. The wave grows with u, so the cloth ripples more at the free end. For size
    // 32 (s = 1), at(0.5, 0) gives x = 17.7 and wave = sin(0.8π) · 2.4 · 0.9 ≈ 1.27, so y ≈ 5.27.
    auto at = [&](double u, double v) {
        const double x = 5.2 * s + u * 25 * s;
        const double wave = std::sin(u * kPi * 1.6) * 2.4 * s * (0.4 + u);
        return QPointF(x, 4 * s + v * 15 * s + wave);
    };
    QPainterPath outline;
    outline.moveTo(at(0, 0));
    // The top edge is sampled at 21 points and the bottom edge back at 21, so the outline follows
    // the wave closely.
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
            // Only cells where c + r is odd are painted black (12 of the 24); the white cloth
            // below shows through the rest.
            if ((c + r) % 2 == 0)
                continue;
            QPainterPath cell;
            const double u0 = double(c) / cols, u1 = double(c + 1) / cols;
            const double v0 = double(r) / rows, v1 = double(r + 1) / rows;
            cell.moveTo(at(u0, v0));
            // Each cell's top and bottom are sampled at five points, so the squares bend with the
            // wave instead of cutting across it.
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
    // The outline is never thinner than one pixel, even at the smallest sizes where 0.8 · s would
    // fall below it.
    p.setPen(QPen(QColor(30, 30, 34), std::max(1.0, 0.8 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return img;
}

} // namespace

// The flag icon at every size a window title, a task bar or the course picture before
// a game starts may ask for; Qt picks the nearest one.
std::vector<QImage> flagSizes() {
    std::vector<QImage> sizes;
    // Eleven sizes, each drawn from scratch, so small icons get their own rendering rather than a
    // shrunk large one.
    for (int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256, 512})
        sizes.push_back(makeFlag(size));
    return sizes;
}

} // namespace pictures
