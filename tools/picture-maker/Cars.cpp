// The racing car, drawn side on in any team's livery.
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

#include <array>
#include <cmath>

namespace pictures {

namespace {

// Paints a side-on racing car into a car-sized box with one QPainter. `drawCar` calls the part
// helpers in a fixed back-to-front order, so nearer parts cover farther ones. The Livery's
// primary, secondary, accent and helmet colours and its number colour the parts. `bodyShape` gives
// one outline used both to fill the body and to clip the livery shapes. `liveries()` returns a
// static table of ten liveries built once. `carImage` makes a canvas of the requested scale and
// scales the painter before drawing the car.
void drawWheel(QPainter& p, QPointF c, double r, QColor band, bool blurred) {
    QRadialGradient tyre(c, r);
    tyre.setColorAt(0.55, QColor(52, 52, 56));
    tyre.setColorAt(0.92, QColor(22, 22, 24));
    tyre.setColorAt(1.0, QColor(8, 8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // Line widths scale with the radius; for r = 32 the band is 2.24 px wide.
    p.setPen(QPen(band, r * 0.07));
    // A blurred wheel shows one full ring; a sharp wheel shows four 60° arcs starting at 15°,
    // 105°, 195° and 285°. Qt arc angles are in sixteenths of a degree, hence the ×16.
    if (blurred)
        p.drawEllipse(c, r * 0.8, r * 0.8);
    else
        for (int k = 0; k < 4; ++k)
            p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6),
                      (k * 90 + 15) * 16, 60 * 16);
    // The rim gradient's centre is offset up and left, so the light appears to fall from that
    // side.
    QRadialGradient rim(c - QPointF(r * 0.2, r * 0.2), r * 0.75);
    rim.setColorAt(0, QColor(120, 124, 130));
    rim.setColorAt(1, QColor(36, 38, 42));
    p.setPen(QPen(QColor(15, 15, 15), r * 0.04));
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    if (blurred) {
        // When blurred, four faint rings replace the spokes, at radii 0.12r to 0.48r (3.84 to
        // 15.36 px for r = 32).
        for (int k = 1; k < 5; ++k) {
            p.setPen(QPen(QColor(170, 175, 180, 70), r * 0.05));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r * 0.12 * k, r * 0.12 * k);
        }
    } else {
        p.setPen(QPen(QColor(20, 20, 22), r * 0.07, Qt::SolidLine, Qt::RoundCap));
        // Ten spokes 36° apart, turned by 0.2 rad, running from 0.18r to 0.58r.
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

// The bare carbon of wings, floor and mirror stalk.
QColor carbonFibre() {
    return QColor(28, 28, 32);
}

// A soft shadow on the ground, squashed flat.
void drawShadow(QPainter& p) {
    floorShadow(p, QPointF(235, 128), 230, 232, 0.04, 150);
}

// The rear wing on its pylon, in the team's colours.
void drawRearWing(QPainter& p, const Livery& lv) {
    const QColor carbon = carbonFibre();
    p.setPen(Qt::NoPen);
    p.setBrush(carbon);
    // The pylon is drawn before the endplate, so the wing covers its top.
    p.drawRect(QRectF(38, 44, 6, 52));
    QPainterPath endplate = polyPath({{6, 24}, {50, 22}, {52, 70}, {14, 84}}, true);
    p.setBrush(vertical(22, 84, lv.primary.lighter(115), lv.primary.darker(140)));
    // The endplate is shaded from lighter to darker primary, top to bottom.
    p.drawPath(endplate);
    p.setBrush(lv.secondary);
    p.drawRect(QRectF(8, 30, 43, 5));
    p.setBrush(carbon);
    p.drawRect(QRectF(2, 20, 52, 6));
    p.setBrush(lv.accent);
    p.drawRect(QRectF(4, 36, 44, 3));
}

// Drawn behind the near wheels.
void drawSuspension(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 24), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(300, 80), QPointF(370, 97));
    p.drawLine(QPointF(300, 98), QPointF(370, 102));
    p.drawLine(QPointF(150, 84), QPointF(95, 96));
    p.drawLine(QPointF(150, 100), QPointF(95, 101));
}

// The driver's helmet, partly hidden later by the cockpit.
void drawDriverHelmet(QPainter& p, const Livery& lv) {
    QRadialGradient hg(QPointF(240, 46), 16);
    hg.setColorAt(0, lv.helmet.lighter(140));
    hg.setColorAt(1, lv.helmet.darker(120));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(hg);
    // The helmet is drawn before the body, so the cockpit edge hides its lower part.
    p.drawEllipse(QPointF(246, 52), 13, 13);
    p.setBrush(QColor(20, 24, 34));
    p.drawRoundedRect(QRectF(248, 46, 12, 6), 2, 2);
}

QPainterPath bodyShape() {
    // The outline runs from the rear bottom, up over the engine cover and cockpit, along to the
    // nose tip, and closes along y 107.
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
    return body;
}

void drawBody(QPainter& p, const Livery& lv, const QPainterPath& body) {
    QLinearGradient bodyShade(0, 30, 0, 108);
    bodyShade.setColorAt(0, lv.primary.lighter(135));
    bodyShade.setColorAt(0.45, lv.primary);
    bodyShade.setColorAt(1, lv.primary.darker(170));
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
    p.setBrush(bodyShade);
    // The 1.2 px semi-transparent black outline marks the body's edge against the background.
    p.drawPath(body);
}

// The livery's sweep, stripe and shine, kept inside the body.
void drawLiveryShapes(QPainter& p, const Livery& lv, const QPainterPath& body) {
    // The clip to the body is set inside save/restore, so the sweep and stripe, which reach past
    // the body, are cut to it and later parts are unclipped.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    // The sweep and the accent band run diagonally down past the body's bottom; the clip trims
    // them.
    QPainterPath sweep = polyPath({{330, 30}, {372, 30}, {452, 130}, {410, 130}}, true);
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
}

// The sidepod with its band and air inlet.
void drawSidepod(QPainter& p, const Livery& lv) {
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
    // The primary-coloured band is clipped to the pod's shape.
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
    // The dark air inlet is drawn at the pod's front upper corner.
    p.drawPath(inlet);
}

void drawSponsorPanel(QPainter& p, const Livery& lv) {
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(190, 80, 62, 12), 3, 3);
    // Sponsor text in a darker shade of the primary colour, on a white panel.
    p.setPen(lv.primary.darker(130));
    p.setFont(font("DejaVu Sans", 10, true, true));
    p.drawText(QRectF(190, 80, 62, 12), Qt::AlignCenter, "VELORA");
}

// Floor, diffuser and airbox intake.
void drawFloor(QPainter& p) {
    const QColor carbon = carbonFibre();
    p.setPen(Qt::NoPen);
    p.setBrush(carbon);
    // The long floor plank under the body, then the diffuser at the rear.
    p.drawPolygon(
        QPolygonF({QPointF(56, 106), QPointF(432, 106), QPointF(426, 112), QPointF(60, 114)}));
    p.drawPolygon(
        QPolygonF({QPointF(30, 96), QPointF(62, 100), QPointF(62, 112), QPointF(40, 110)}));
    p.setBrush(QColor(8, 8, 10));
    // A dark airbox intake above the cockpit.
    p.drawPolygon(
        QPolygonF({QPointF(212, 34), QPointF(216, 34), QPointF(220, 47), QPointF(216, 47)}));
}

void drawHaloAndMirror(QPainter& p, const Livery& lv) {
    const QColor carbon = carbonFibre();
    p.setBrush(Qt::NoBrush);
    // The halo is stroked twice: a wide dark line, then a thin grey highlight on top of it.
    p.setPen(QPen(QColor(30, 30, 34), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath halo;
    halo.moveTo(228, 61);
    halo.quadTo(234, 40, 262, 40);
    halo.lineTo(300, 62);
    p.drawPath(halo);
    p.setPen(QPen(QColor(90, 90, 96), 1.4));
    p.drawPath(halo);
    p.setPen(QPen(carbon, 2));
    // Carbon mirror stalk, with the mirror housing in the primary colour.
    p.drawLine(QPointF(306, 66), QPointF(312, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(lv.primary.darker(110));
    p.drawRoundedRect(QRectF(306, 51, 14, 7), 3, 3);
}

void drawFrontWing(QPainter& p, const Livery& lv) {
    const QColor carbon = carbonFibre();
    p.setBrush(carbon);
    // Layers from the base plane up: carbon, then the secondary and accent flaps, then the
    // endplate at the nose.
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
}

// The race number on the nose.
void drawRaceNumber(QPainter& p, const Livery& lv) {
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(330, 82), 10, 9);
    p.setPen(QColor(20, 20, 20));
    p.setFont(font("DejaVu Sans", 11, true, true));
    // The number is centred over the white disc on the nose.
    p.drawText(QRectF(318, 72, 24, 20), Qt::AlignCenter, QString::number(lv.number));
}

// The car faces right; it is drawn in a 460 x 130 box whose bottom edge is the ground,
// back to front so that nearer parts cover farther ones.
void drawCar(QPainter& p, const Livery& lv, bool blurredWheels) {
    // The save/restore pair leaves the caller's painter state unchanged by the parts' pens,
    // brushes and fonts.
    p.save();
    drawShadow(p);
    drawRearWing(p, lv);
    drawSuspension(p);
    drawDriverHelmet(p, lv);
    const QPainterPath body = bodyShape();
    drawBody(p, lv, body);
    drawLiveryShapes(p, lv, body);
    drawSidepod(p, lv);
    drawSponsorPanel(p, lv);
    drawFloor(p);
    drawHaloAndMirror(p, lv);
    drawFrontWing(p, lv);
    // The wheels have radius 32 and centres at y 98, so their bottoms touch the ground line at y
    // 130. They are drawn after the body and wings, so they cover them.
    drawWheel(p, QPointF(96, 98), 32, QColor(235, 40, 40), blurredWheels);
    drawWheel(p, QPointF(372, 98), 32, QColor(235, 40, 40), blurredWheels);
    // The number is drawn last so nothing covers it.
    drawRaceNumber(p, lv);
    p.restore();
}

} // namespace

// Built once on first call and returned by reference; each entry's last field is the race number
// painted on the nose.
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

QImage carImage(const Livery& lv, double scale, bool blurredWheels) {
    // The canvas is 470×134 car units times `scale`, truncated to int; for example, a scale of 0.5
    // gives 235×67.
    QImage img = canvas(int(470 * scale), int(134 * scale));
    QPainter p(&img);
    setup(p);
    // The painter is scaled before it is translated, so the 4, 2 margin is in car units and scales
    // with the car.
    p.scale(scale, scale);
    p.translate(4, 2);
    drawCar(p, lv, blurredWheels);
    return img;
}

} // namespace pictures
