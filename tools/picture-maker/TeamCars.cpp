// Each team's car picture, and the empty garage shown for no team.
#include "TeamCars.h"

#include "Cars.h"
#include "Painting.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

namespace pictures {

// team indexes liveries() directly; writeGamePictures passes 0 to 9.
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
    // Two parallel beams, each shifting 160 pixels left over 200 rows: a wide one in the secondary
    // colour, and a thin accent one starting 12 pixels to its right.
    p.drawPolygon(
        QPolygonF({QPointF(300, 0), QPointF(380, 0), QPointF(220, 200), QPointF(140, 200)}));
    p.setBrush(alpha(lv.accent, 40));
    p.drawPolygon(
        QPolygonF({QPointF(392, 0), QPointF(412, 0), QPointF(252, 200), QPointF(232, 200)}));
    // Big faint race number.
    p.setFont(font("DejaVu Sans", 150, true, true));
    p.setPen(alpha(QColor(255, 255, 255), 22));
    // The number is right-aligned in a box from x 230 to 490, so longer numbers grow leftwards.
    p.drawText(QRectF(230, -20, 260, 210), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(lv.number));
    // Floor.
    p.fillRect(QRectF(0, 200, W, 80), vertical(200, 280, QColor(44, 46, 54), QColor(12, 12, 16)));
    p.fillRect(QRectF(0, 199, W, 2), alpha(lv.primary.lighter(150), 120));
    // Car and its reflection.
    const QImage car = carImage(lv, 1.0, false);
    const QPointF at(16, 96);
    // Flipped top to bottom, so the car's underside becomes the reflection's top rows.
    QImage reflection = car.mirrored(false, true);
    {
        QPainter r(&reflection);
        // DestinationIn keeps the reflection's pixels but multiplies their alpha by the fill's,
        // fading it over its first 50 rows; the scoped painter ends before the image is used.
        r.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        r.fillRect(reflection.rect(), vertical(0, 50, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
    }
    // Placed under the car, overlapping it by 6 pixels, and drawn first so the car covers the
    // overlap.
    p.drawImage(QPointF(at.x(), at.y() + unitsOf(car).height() - 6), reflection);
    p.drawImage(at, car);
    // Colour chips of the livery in the corner.
    const QColor chips[3] = {lv.primary, lv.secondary, lv.accent};
    // Chips 16 wide at x 16, 38 and 60, 6 pixels apart.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.setBrush(chips[i]);
        p.drawRoundedRect(QRectF(16 + i * 22, 16, 16, 16), 3, 3);
    }
    return img;
}

namespace {

// Empty garage: shutter wall, lamp, floor.
void drawEmptyGarage(QPainter& p, int W) {
    p.fillRect(QRectF(0, 0, W, 200), vertical(0, 200, QColor(36, 38, 44), QColor(58, 60, 66)));
    // Slats every 9 pixels, a dark line with a light one under it; posts at x 30 to 40 and 460 to
    // 470 frame the 420-wide shutter.
    for (int y = 10; y < 200; y += 9) {
        p.fillRect(QRectF(40, y, 420, 1), QColor(20, 22, 26, 160));
        p.fillRect(QRectF(40, y + 1, 420, 1), QColor(100, 104, 112, 60));
    }
    p.fillRect(QRectF(30, 0, 10, 200), QColor(28, 30, 34));
    p.fillRect(QRectF(460, 0, 10, 200), QColor(28, 30, 34));
    softGlow(p, QPointF(250, 10), 220, QColor(255, 240, 200, 80));
    p.fillRect(QRectF(0, 200, W, 80), vertical(200, 280, QColor(70, 72, 78), QColor(30, 30, 34)));
    p.fillRect(QRectF(0, 236, W, 3), QColor(200, 170, 40, 120));
}

// A stack of tyres waiting at the back.
void drawTyreStack(QPainter& p) {
    // Three tyres 16 apart and 15 tall, leaving one pixel between them, each with a red stripe 6
    // below its top.
    for (int k = 0; k < 3; ++k) {
        p.setPen(QPen(QColor(5, 5, 6), 1));
        p.setBrush(vertical(164 + k * 16, 180 + k * 16, QColor(46, 46, 52), QColor(14, 14, 16)));
        p.drawRoundedRect(QRectF(452, 164 + k * 16.0, 40, 15), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawRect(QRectF(458, 170 + k * 16.0, 28, 2));
    }
}

void drawFloorShadow(QPainter& p) {
    floorShadow(p, QPointF(255, 234), 240, 250, 0.05, 170);
}

// Tyres showing under the hem.
void drawTyresUnderCover(QPainter& p) {
    // Tyres at x 96 and 372 of the car's frame, spanning y 110 to 130, drawn before the cloth so
    // the hem covers their tops.
    for (double x : {96.0, 372.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(112, 130, QColor(40, 40, 44), QColor(10, 10, 12)));
        p.drawRoundedRect(QRectF(x - 30, 110, 60, 20), 5, 5);
    }
}

// The cloth's outline: it drapes over the rear wing, the wheels, the airbox and the
// nose, and ends in a wavy hem between the wheels.
QPainterPath coverShape() {
    QPainterPath cover;
    // Clockwise from the bottom left: up the rear wing, dipping over the rear wheel at x 96, over
    // the airbox near 226, down to the nose at 466, then back along the hem.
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
    return cover;
}

void drawCloth(QPainter& p, const QPainterPath& cover) {
    p.setPen(QPen(QColor(30, 32, 38), 1.5));
    // The gradient spans y 16 to 126, from the cloth's top to just below its hem.
    QLinearGradient cloth(0, 16, 0, 126);
    cloth.setColorAt(0, QColor(186, 190, 198));
    cloth.setColorAt(0.55, QColor(140, 144, 152));
    cloth.setColorAt(1, QColor(84, 88, 96));
    p.setBrush(cloth);
    p.drawPath(cover);
}

// Folds falling from the high points, with light catching their edges.
void drawFolds(QPainter& p, const QPainterPath& cover) {
    // The clip keeps the folds inside the cloth; it stays set until drawCoveredCar's restore,
    // which must follow this call.
    p.setClipPath(cover);
    // Each row holds a fold's start x, y and end x, y; rows sharing a start fan out from the wheel
    // tops.
    const double folds[][4] = {{30, 20, 24, 124},   {58, 36, 70, 124},   {96, 62, 84, 124},
                               {96, 62, 112, 124},  {190, 34, 176, 126}, {214, 28, 232, 126},
                               {262, 34, 280, 126}, {372, 60, 360, 124}, {372, 60, 392, 124},
                               {430, 84, 446, 124}};
    for (const auto& f : folds) {
        p.setPen(QPen(QColor(50, 52, 60, 110), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f[0], f[1]), QPointF(f[2], f[3]));
        // A lighter, thinner line offset 3 pixels right catches light on the fold's edge.
        p.setPen(QPen(QColor(235, 236, 240, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f[0] + 3, f[1] + 2), QPointF(f[2] + 3, f[3]));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(210, 36), 40, 6);
    p.drawEllipse(QPointF(96, 64), 24, 4);
    p.drawEllipse(QPointF(372, 62), 24, 4);
}

// The covered car, drawn in the car's own 460 x 130 frame.
void drawCoveredCar(QPainter& p) {
    p.save();
    // Moves the origin into the car's frame; restore undoes this and the folds' clip.
    p.translate(22, 102);
    drawTyresUnderCover(p);
    const QPainterPath cover = coverShape();
    drawCloth(p, cover);
    drawFolds(p, cover);
    p.restore();
}

} // namespace

QImage makeNoTeam() {
    const int W = 500, H = 280;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    drawEmptyGarage(p, W);
    drawTyreStack(p);
    drawFloorShadow(p);
    drawCoveredCar(p);
    // The text pen is set after drawCoveredCar's restore; the label sits under the floor line at y
    // 236.
    p.setPen(QColor(220, 220, 225, 200));
    p.setFont(font("IPAPGothic", 18, true));
    p.drawText(QRectF(0, 246, W, 30), Qt::AlignCenter, QString::fromUtf8("チーム未所属"));
    return img;
}

} // namespace pictures
