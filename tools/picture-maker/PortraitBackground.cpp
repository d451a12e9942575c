// The backdrops behind the driver portraits.
#include "PortraitBackground.h"

#include "Painting.h"
#include "Random.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

namespace pictures {

// Style picks the backdrop, and any value of 4 or more gets the evening lights. The number of
// draws taken from r differs by style. The positions in styles 0 to 2 are fixed numbers that do
// not scale with W and H.
void portraitBackground(QPainter& p, int style, QColor tint, int W, int H, Rng& r) {
    switch (style) {
    case 0: { // team colour with speed stripes
        p.fillRect(0, 0, W, H, vertical(0, H, tint.darker(170), tint.darker(320)));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            // The stripe opacity cycles through 18, 24 and 30.
            p.setBrush(QColor(255, 255, 255, 18 + 6 * (k % 3)));
            // Stripes start 50 units apart from -60, with up to 20 units of jitter. Each
            // parallelogram's top is 120 units right of its bottom, so the stripes lean right.
            const double x = -60 + k * 50 + r.range(0, 20);
            p.drawPolygon(QPolygonF(
                {QPointF(x, H), QPointF(x + 24, H), QPointF(x + 144, 0), QPointF(x + 120, 0)}));
        }
        break;
    }
    case 1: { // pit garage
        p.fillRect(0, 0, W, H, vertical(0, H, QColor(60, 64, 72), QColor(24, 26, 30)));
        // Faint lines every 22 units, starting at y 8.
        for (int y = 8; y < H; y += 22)
            p.fillRect(QRectF(0, y, W, 1), QColor(255, 255, 255, 20));
        p.fillRect(QRectF(0, 10, W, 6), QColor(230, 240, 255, 140));
        softGlow(p, QPointF(W / 2.0, 14), 90, QColor(220, 235, 255, 70));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k)
            for (int s = 0; s < 3; ++s) {
                p.setBrush(QColor(14, 14, 16, 200));
                // Only the dark boxes are jittered, so each tinted bar can sit off-centre on its
                // box.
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
            // x % 64 is non-zero on every second block, so the blocks alternate white and
            // lightened tint, each 32 units wide.
            p.setBrush(x % 64 ? tint.lighter(120) : QColor(245, 245, 245));
            p.drawRect(QRectF(x, 104, 32, 18));
        }
        break;
    }
    case 3: { // studio
        // The light centre sits slightly above the middle and fades to dark grey over 0.9 W.
        QRadialGradient g(QPointF(W * 0.5, H * 0.4), W * 0.9);
        g.setColorAt(0, mix(QColor(150, 154, 162), tint, 0.15));
        g.setColorAt(1, QColor(40, 42, 48));
        p.fillRect(0, 0, W, H, g);
        break;
    }
    default: { // evening lights
        p.fillRect(0, 0, W, H, vertical(0, H, QColor(20, 18, 40), QColor(60, 30, 60)));
        for (int k = 0; k < 16; ++k) {
            // One light in three, where k % 3 is 0, takes the lightened tint; the rest are warm
            // orange.
            const QColor c = k % 3 ? QColor(255, 190, 90) : tint.lighter(140);
            softGlow(p, QPointF(r.range(0, W), r.range(0, H * 0.7)), r.range(8, 22), alpha(c, 110));
        }
        break;
    }
    }
}

} // namespace pictures
