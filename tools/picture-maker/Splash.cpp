// The title picture shown while the game starts.
#include "Splash.h"

#include "Cars.h"
#include "Painting.h"
#include "Random.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cmath>

namespace pictures {

namespace {

// A dusk sky with its first stars and a low sun.
void drawSky(QPainter& p, int W, Rng& rng) {
    // The sky stops at y 150, where the hills' base and the track's top begin.
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(28, 22, 70));
    sky.setColorAt(0.45, QColor(120, 50, 110));
    sky.setColorAt(0.8, QColor(240, 120, 70));
    sky.setColorAt(1, QColor(255, 190, 110));
    p.fillRect(0, 0, W, 150, sky);
    p.setPen(Qt::NoPen);
    // Forty stars in the top 55 pixels, each with alpha 60 to 179 and radius 0.4 to 1.1.
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, 60 + rng.pick(120)));
        const double r = rng.range(0.4, 1.1);
        p.drawEllipse(QPointF(rng.range(0, W), rng.range(0, 55)), r, r);
    }
    // The sun at y 140 reaches below 150; the hills and track drawn later cover its lower part.
    softGlow(p, QPointF(440, 140), 120, QColor(255, 210, 120, 200));
    p.setBrush(QColor(255, 226, 160));
    p.drawEllipse(QPointF(440, 140), 26, 26);
}

// Thin clouds lit from below.
void drawClouds(QPainter& p, int W, Rng& rng) {
    // Six 4-pixel bars; x starts as low as -40, so some begin off the left edge. The pen is still
    // NoPen from drawSky.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 150, 120, 60));
        p.drawRoundedRect(QRectF(rng.range(-40, W), rng.range(70, 115), rng.range(80, 200), 4), 2,
                          2);
    }
}

// Hills, and a grandstand full of lights under its floodlights.
void drawHillsAndGrandstand(QPainter& p, int W, Rng& rng) {
    QPainterPath hills;
    hills.moveTo(0, 150);
    // The ridge is sampled every 20 pixels up to x = W, since 560 is a multiple of 20; at x 0, y
    // is 128 - 6 sin 1, about 123.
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
    // 33 columns from x 6 to 294, times 3 rows at y 129, 135 and 141, give 99 lights, each with a
    // random alpha and a 0 to 3 pixel shift.
    for (int x = 6; x < 300; x += 9)
        for (int row = 0; row < 3; ++row) {
            p.setBrush(QColor(255, 200, 120, 40 + rng.pick(120)));
            p.drawRect(QRectF(x + rng.range(0, 3), 129 + row * 6, 2, 2));
        }
    // Towers stand at x 30, 120 and 210; the 19-wide head from x - 8 to x + 11 is centred on the
    // pole, as is the glow at x + 1.5.
    for (int x = 30; x < 300; x += 90) {
        p.setBrush(QColor(20, 16, 30));
        p.drawRect(QRectF(x, 88, 3, 40));
        p.drawRect(QRectF(x - 8, 86, 19, 6));
        softGlow(p, QPointF(x + 1.5, 89), 14, QColor(255, 250, 220, 180));
    }
}

// The track with its kerb, and light reflecting on the asphalt.
void drawTrack(QPainter& p, int W) {
    p.fillRect(QRectF(0, 150, W, 90), vertical(150, 240, QColor(70, 66, 78), QColor(30, 28, 34)));
    // Kerb blocks are 28 wide and start from x -20, so the row begins off the canvas; each is
    // slanted 4 pixels between y 150 and 157.
    for (int x = -20; x < W; x += 28) {
        p.setBrush((x / 28) % 2 ? QColor(230, 230, 230) : QColor(210, 30, 40));
        p.drawPolygon(QPolygonF(
            {QPointF(x, 150), QPointF(x + 28, 150), QPointF(x + 24, 157), QPointF(x - 4, 157)}));
    }
    p.fillRect(QRectF(0, 228, W, 2), QColor(240, 240, 240, 140));
    // Light reflecting on the asphalt.
    softGlow(p, QPointF(440, 175), 90, QColor(255, 170, 90, 60));
}

void drawSpeedStreaks(QPainter& p, Rng& rng) {
    // Every third streak (i % 3 == 0) is orange; each gradient runs along its streak, fully clear
    // at the left end.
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
}

// The car, with a ghost trail behind it.
void drawCarWithTrail(QPainter& p) {
    const QImage car = carImage(liveries()[0], 0.78, true);
    // Ghosts are drawn farthest first, 16 pixels apart: k 4 sits at x 120 with opacity 0.09, up to
    // k 1 at x 168 with 0.36.
    for (int k = 4; k >= 1; --k) {
        p.setOpacity(0.09 * (5 - k));
        p.drawImage(QPointF(184 - k * 16, 118), car);
    }
    // Opacity is painter state; without this reset, the car and everything after it would be
    // faint.
    p.setOpacity(1);
    p.drawImage(QPointF(184, 118), car);
}

// Streaks over the car's tail.
void drawTailStreaks(QPainter& p, Rng& rng) {
    for (int i = 0; i < 8; ++i) {
        // Eight streaks at y 140 to 210, drawn after the car so they cross its tail; the gradient
        // is fixed from x 120 to 260.
        const double y = 140 + i * 10 + rng.range(-3, 3);
        QLinearGradient g(120, 0, 260, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 255, 110));
        p.setPen(QPen(QBrush(g), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(120 + rng.range(0, 40), y), QPointF(240 + rng.range(0, 30), y));
    }
}

// The game's name in gold, underlined in red and white, and in Japanese below.
void drawTitle(QPainter& p) {
    // The gold's span, y 18 to 62, is fixed on the canvas, so moving the title would leave its
    // colours behind.
    QLinearGradient gold(0, 18, 0, 62);
    gold.setColorAt(0, QColor(255, 250, 230));
    gold.setColorAt(0.5, QColor(255, 214, 90));
    gold.setColorAt(1, QColor(240, 120, 30));
    const QFont title = font("DejaVu Sans", 40, true, true);
    p.setPen(Qt::NoPen);
    outlinedText(p, QPointF(22, 60), "Velora Grand Prix", title, QColor(0, 0, 0, 90),
                 QColor(0, 0, 0, 90), 9); // soft shadow
    outlinedText(p, QPointF(18, 56), "Velora Grand Prix", title, gold, QColor(40, 10, 30), 4);
    // The red and white bars share one slant and the y range 66 to 71, with a 6-pixel gap between
    // them.
    p.setBrush(QColor(230, 30, 40));
    p.drawPolygon(
        QPolygonF({QPointF(24, 66), QPointF(330, 66), QPointF(324, 71), QPointF(18, 71)}));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(
        QPolygonF({QPointF(336, 66), QPointF(380, 66), QPointF(374, 71), QPointF(330, 71)}));
    p.setPen(QColor(255, 240, 220));
    p.setFont(font("IPAPGothic", 15, true));
    p.drawText(QPointF(24, 92), QString::fromUtf8("ヴェローラ・グランプリ"));
}

} // namespace

QImage makeSplash() {
    const int W = 560, H = 240;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // One generator runs through the whole picture, so the order of the steps matters.
    Rng rng(7);
    // Seed 7 gives the same picture every run; adding one draw to any step shifts the numbers of
    // every later step.
    drawSky(p, W, rng);
    drawClouds(p, W, rng);
    drawHillsAndGrandstand(p, W, rng);
    drawTrack(p, W);
    drawSpeedStreaks(p, rng);
    drawCarWithTrail(p);
    drawTailStreaks(p, rng);
    drawTitle(p);
    return img;
}

} // namespace pictures
