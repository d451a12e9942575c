// The tyre picture of the parts window.
#include "Tyre.h"

#include "Painting.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cmath>

namespace pictures {

namespace {

// A studio backdrop and the floor.
void drawBackdrop(QPainter& p, int W, int H) {
    QRadialGradient bg(QPointF(W * 0.4, H * 0.4), W * 0.75);
    bg.setColorAt(0, QColor(86, 90, 104));
    bg.setColorAt(1, QColor(20, 22, 30));
    p.fillRect(0, 0, W, H, bg);
    p.fillRect(QRectF(0, 110, W, 14), QColor(24, 24, 30));
}

// Tread: the far side and the band between the two sidewalls, with a sheen along its top.
void drawTread(QPainter& p, QPointF c, double r, double depth) {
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
}

// The near sidewall with its coloured band, and the wheel rim with its spokes, drawn
// in the sidewall's frame: centred at its middle and narrowed by the view's angle.
void drawSidewallAndRim(QPainter& p, QPointF c, double r, QColor band) {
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
    p.restore();
}

// Letters following the sidewall's curve, over the top or under the bottom.
void drawArcText(QPainter& p, double r, const QString& text, double px, bool top) {
    const QFont f = font("DejaVu Sans", px, true);
    const QFontMetricsF metrics(f);
    const double radius = r * 0.7;
    double along = -metrics.horizontalAdvance(text) / 2;
    for (const QChar ch : text) {
        const double w = metrics.horizontalAdvance(ch);
        const double a =
            top ? -kPi / 2 + (along + w / 2) / radius : kPi / 2 - (along + w / 2) / radius;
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
}

void drawTyre(QPainter& p, QPointF c, double r, double depth, QColor band, bool label) {
    drawTread(p, c, r, depth);
    drawSidewallAndRim(p, c, r, band);
    if (label) {
        // Maker's name along the top of the sidewall, the compound along the bottom, in
        // the sidewall's frame.
        p.save();
        p.translate(c);
        p.scale(0.86, 1);
        drawArcText(p, r, "VELORA RACING", r * 0.13, true);
        drawArcText(p, r, "SOFT", r * 0.13, false);
        p.restore();
    }
}

} // namespace

QImage makeTyre() {
    const int W = 220, H = 124;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    drawBackdrop(p, W, H);
    // A second tyre standing behind.
    drawTyre(p, QPointF(160, 56), 40, 22, QColor(250, 210, 30), false);
    drawTyre(p, QPointF(86, 62), 52, 30, QColor(230, 40, 40), true);
    return img;
}

} // namespace pictures
