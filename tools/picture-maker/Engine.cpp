// The engine picture of the parts window.
#include "Engine.h"

#include "Painting.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

#include <cmath>

namespace pictures {

namespace {

// A dark studio backdrop, the floor and the engine's shadow.
void drawBackdrop(QPainter& p, int W, int H) {
    QRadialGradient bg(QPointF(W / 2.0, H / 2.0), W * 0.7);
    bg.setColorAt(0, QColor(70, 74, 86));
    bg.setColorAt(1, QColor(16, 18, 24));
    p.fillRect(0, 0, W, H, bg);
    // The floor is the bottom 20 px of the 124-px image, which the engine pieces rest on.
    p.fillRect(QRectF(0, 104, W, 20), vertical(104, 124, QColor(40, 42, 50), QColor(20, 20, 26)));
    floorShadow(p, QPointF(110, 108), 100, 100, 0.08, 150);
}

// The gearbox casing on the right.
void drawGearbox(QPainter& p) {
    p.setPen(QPen(QColor(10, 10, 12), 1));
    // The gearbox is drawn before the block, whose right edge (x up to 168) overlaps the casing's
    // left side (from x 160).
    p.setBrush(vertical(52, 104, QColor(120, 124, 132), QColor(44, 46, 52)));
    p.drawRoundedRect(QRectF(160, 54, 44, 46), 8, 8);
}

// The cylinder block with its ribs.
void drawBlock(QPainter& p) {
    const QColor metalDark(52, 56, 64);
    QPainterPath block =
        polyPath({{26, 104}, {22, 60}, {40, 42}, {160, 42}, {168, 60}, {164, 104}}, true);
    p.setBrush(vertical(42, 104, QColor(150, 154, 162), metalDark));
    p.drawPath(block);
    p.setPen(QPen(QColor(30, 32, 36, 160), 1));
    // Thirteen ribs, every 10 px from x 36 to 156.
    for (int x = 36; x < 160; x += 10)
        p.drawLine(QPointF(x, 66), QPointF(x, 98));
}

// The cam cover in red with the maker's name.
void drawCamCover(QPainter& p) {
    QPainterPath cam = polyPath({{34, 44}, {48, 28}, {150, 28}, {158, 44}}, true);
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(vertical(28, 44, QColor(240, 60, 50), QColor(150, 10, 10)));
    p.drawPath(cam);
    p.setPen(QColor(255, 240, 220));
    p.setFont(font("DejaVu Sans", 9, true, true));
    // The name is centred in the cover's top band, from x 48 to 148.
    p.drawText(QRectF(48, 28, 100, 16), Qt::AlignCenter, "VELORA  V6");
}

// Flared intake trumpets on a plenum, with bolts along the cam cover.
void drawIntakes(QPainter& p) {
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vertical(22, 30, QColor(70, 72, 80), QColor(30, 30, 34)));
    // The plenum bar sits on the cam cover, and every trumpet ends at its top edge (y 24 against
    // 22).
    p.drawRoundedRect(QRectF(44, 22, 104, 8), 3, 3);
    for (int k = 0; k < 6; ++k) {
        // The six trumpets are 16.5 px apart, from x 54 to 136.5.
        const double x = 54 + k * 16.5;
        QPainterPath bell;
        // Each bell flares to 15 px wide at y 7 and narrows to about 8 px where it meets the
        // plenum.
        bell.moveTo(x - 7.5, 7);
        bell.quadTo(x - 3.5, 9, x - 3.5, 16);
        bell.lineTo(x - 4, 24);
        bell.lineTo(x + 4, 24);
        bell.lineTo(x + 3.5, 16);
        bell.quadTo(x + 3.5, 9, x + 7.5, 7);
        bell.closeSubpath();
        // The gradient runs across each trumpet's width, with its brightest stop left of centre,
        // to give a chrome sheen.
        QLinearGradient chrome(x - 7, 0, x + 7, 0);
        chrome.setColorAt(0, QColor(120, 124, 134));
        chrome.setColorAt(0.35, QColor(250, 250, 255));
        chrome.setColorAt(1, QColor(90, 94, 104));
        p.setPen(QPen(QColor(20, 20, 24), 0.8));
        p.setBrush(chrome);
        p.drawPath(bell);
        p.setBrush(QColor(16, 16, 20));
        // A dark flat ellipse over the flared rim makes the open mouth.
        p.drawEllipse(QPointF(x, 7), 7.5, 1.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    for (int k = 0; k < 9; ++k)
        p.drawEllipse(QPointF(52 + k * 11.5, 41), 1.3, 1.3);
}

// The wiring loom and a control box on the block.
void drawWiring(QPainter& p) {
    p.setPen(QPen(QColor(230, 170, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath loom;
    loom.moveTo(30, 58);
    loom.cubicTo(60, 52, 110, 62, 156, 54);
    p.drawPath(loom);
    p.setPen(QPen(QColor(40, 140, 220), 1.2));
    // The second strand is the same curve moved 3 px down, so the two wires run side by side.
    p.drawPath(loom.translated(0, 3));
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vertical(48, 62, QColor(60, 62, 70), QColor(24, 24, 28)));
    p.drawRoundedRect(QRectF(128, 48, 22, 13), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 220, 120));
    // A small green light at the box's right end.
    p.drawEllipse(QPointF(145, 52), 1.4, 1.4);
}

// Exhaust pipes with heat colours, down into the collector.
void drawExhausts(QPainter& p) {
    for (int k = 0; k < 3; ++k) {
        QPainterPath pipe;
        // The pipes start at x 54, 88 and 122 and end close together at x 150, 146 and 142 on y
        // 92, which draws them into one collector.
        const double x = 54 + k * 34;
        pipe.moveTo(x, 70);
        pipe.cubicTo(x, 90, x + 20, 96, 150 - k * 4, 92);
        // The heat gradient runs from each pipe's own start to a fixed point, so each colour band
        // falls at a different place on each pipe.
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
        // The flange is drawn last in each pass, over the top of its pipe. The pen is reset at the
        // start of the next pass.
        p.drawRoundedRect(QRectF(x - 7, 64, 14, 8), 2, 2);
    }
}

void drawTurbo(QPainter& p) {
    // The gradient's centre is 2 px up and right of the housing's centre, which puts the brightest
    // spot off-centre.
    QRadialGradient turbo(QPointF(178, 76), 20);
    turbo.setColorAt(0, QColor(230, 232, 240));
    turbo.setColorAt(1, QColor(90, 94, 104));
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(turbo);
    p.drawEllipse(QPointF(176, 78), 17, 17);
    p.setBrush(Qt::NoBrush);
    QPainterPath spiral;
    for (int k = 0; k <= 60; ++k) {
        // 61 points cover two full turns (4π), with the radius growing from 2 to 14, inside the
        // 17-px housing.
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
}

// A highlight along the top of the block.
void drawHighlight(QPainter& p) {
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.5));
    // Drawn last, along y 44 where the cam cover meets the block, so nothing covers the highlight.
    p.drawLine(QPointF(42, 44), QPointF(158, 44));
}

} // namespace

QImage makeEngine() {
    const int W = 220, H = 124;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // Each step paints over the ones before it, so this order sets what overlaps what. The turbo
    // goes over the gearbox, and the exhausts go over the block.
    drawBackdrop(p, W, H);
    drawGearbox(p);
    drawBlock(p);
    drawCamCover(p);
    drawIntakes(p);
    drawWiring(p);
    drawExhausts(p);
    drawTurbo(p);
    drawHighlight(p);
    return img;
}

} // namespace pictures
