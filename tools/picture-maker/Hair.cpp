// Hair behind and in front of a face, in each hair style.
#include "Hair.h"

#include "Painting.h"
#include "Person.h"
#include "Random.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

// Builds a closed crescent. The outer arch runs from temple to temple over the crown, and its
// height is set by volume through the control points at y - ry * volume. The inner edge comes back
// along the hairline at y - ry * hairline. Only the band between the two is filled, so a smaller
// hairline leaves more forehead showing. For example, hairline 0.55 with ry 44 puts the forehead
// edge 24.2 units above the centre.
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

// The gradient spans from 1.2 ry above the centre down to the chin, in painter coordinates, so it
// follows the face's position. It is lighter at the top and darker at the bottom.
QBrush hairBrush(const Person& f) {
    QLinearGradient g(0, f.centre.y() - f.ry * 1.2, 0, f.centre.y() + f.ry);
    g.setColorAt(0, f.hair.lighter(125));
    g.setColorAt(0.5, f.hair);
    g.setColorAt(1, f.hair.darker(130));
    return g;
}

// Hair brushed across to one side.
void drawSweptHair(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    // Draws with the pen and brush that drawHairFront set. The sweep is drawn over the cap.
    p.drawPath(hairCap(f, 0.6, 1.5));
    QPainterPath swept;
    swept.moveTo(x - rx * 0.95, y - ry * 0.35);
    swept.cubicTo(x - rx * 0.8, y - ry * 1.0, x + rx * 0.6, y - ry * 0.9, x + rx * 0.85,
                  y - ry * 0.25);
    swept.cubicTo(x + rx * 0.4, y - ry * 0.6, x - rx * 0.2, y - ry * 0.55, x - rx * 0.95,
                  y - ry * 0.35);
    p.drawPath(swept);
}

// Curls around the hairline.
void drawCurls(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    p.drawPath(hairCap(f, 0.55, 1.4));
    // The seed comes only from the hair colour and the face width.
    Rng r(uint64_t(f.hair.rgb()) + uint64_t(rx * 10));
    // k runs from 0 to 14 inclusive, giving 15 curls. Their angles go from 1.02π to 1.98π, where
    // the sine is negative, so the curls lie along the upper half. For example, k = 7 gives a =
    // 1.5π, which places that curl straight above, at y - 1.08 ry.
    for (int k = 0; k <= 14; ++k) {
        const double a = kPi * (1.02 + k / 14.0 * 0.96);
        const QPointF c(x + std::cos(a) * rx * 0.98, y - ry * 0.3 + std::sin(a) * ry * 0.78);
        p.drawEllipse(c, rx * 0.24 + r.range(0, 3), rx * 0.24 + r.range(0, 3));
    }
}

// Long hair and the bob share a fringe of pointed locks; long hair's side locks reach lower.
void drawFringe(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    // Fringe of pointed locks across the forehead.
    QPainterPath fringe;
    fringe.moveTo(x - rx * 1.08, y + ry * 0.3);
    fringe.cubicTo(x - rx * 1.25, y - ry * 1.6, x + rx * 1.25, y - ry * 1.6, x + rx * 1.08,
                   y + ry * 0.3);
    // From the right temple down a side lock, across the forehead in curved strands,
    // then down the left side lock.
    const double sideTip = y + ry * (f.hairStyle == 4 ? 0.62 : 0.45);
    // The five lock tips sit low, at 0.26 or 0.36 ry above the centre, alternating. The four
    // notches between them sit higher, at 0.64 ry, and are shifted 0.15 rx to the left, so the
    // locks point down.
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
    // Starts where the outer arch's cubicTo ended, so the strand chain continues the same subpath
    // back to its start.
    QPointF at(x + rx * 1.08, y + ry * 0.3);
    for (const QPointF& q : pts) {
        const QPointF d = q - at;
        // (-dy, dx) is perpendicular to the segment. Scaling it by 0.18 bows each strand outward
        // by 18% of its length.
        const QPointF bulge = QPointF(-d.y(), d.x()) * 0.18;
        fringe.quadTo((at + q) / 2 + bulge, q);
        at = q;
    }
    fringe.closeSubpath();
    p.drawPath(fringe);
    // Leaves the painter with this pen and no brush. drawArc takes angles in sixteenths of a
    // degree, so the arc runs from 50° over 80°, across the top of the ellipse.
    p.setPen(QPen(alpha(f.hair.lighter(150), 150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x - rx * 0.6, y - ry * 1.02, rx * 1.2, ry * 0.4), 50 * 16, 80 * 16);
}

// Spikes fanning out from the crown.
void drawSpikes(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    // Each spike is united into the cap, so the pen outlines only the combined shape and not the
    // overlaps.
    QPainterPath spikes = hairCap(f, 0.55, 1.4);
    Rng r(uint64_t(f.hair.rgb()) * 3 + uint64_t(rx * 10));
    for (int k = 0; k < 6; ++k) {
        const double a = kPi * (1.12 + k / 5.0 * 0.76);
        const double lift = r.range(1.14, 1.3);
        const QPointF base(x + std::cos(a) * rx * 0.8, y - ry * 0.2 + std::sin(a) * ry * 0.8);
        // Pushes each spike 35% further away from straight up (1.5π). For example, a = 1.12π gives
        // fan ≈ 0.987π, which leans out to the left.
        const double fan = a + (a - 1.5 * kPi) * 0.35;
        const QPointF tip(x + std::cos(fan) * rx * lift, y - ry * 0.2 + std::sin(fan) * ry * lift);
        // w is perpendicular to the spike's direction, so the base spans 0.6 rx across. The return
        // curve through base + 0.4w makes the spike lopsided.
        const QPointF w(-std::sin(a) * rx * 0.3, std::cos(a) * rx * 0.3);
        QPainterPath sp;
        sp.moveTo(base - w);
        sp.quadTo(tip - w * 0.2, tip);
        sp.quadTo(base + w * 0.4, base + w);
        sp.closeSubpath();
        spikes = spikes.united(sp);
    }
    p.drawPath(spikes);
}

// A shaved head shows only a sheen.
void drawShavedSheen(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    // Replaces the pen and brush that drawHairFront set, giving a faint highlight with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(x - rx * 0.3, y - ry * 0.75), rx * 0.3, ry * 0.12);
}

} // namespace

// Only hairStyle 4 (long) and 5 (bob) have hair behind the head. The back hair's bottom is 2 ry
// below the centre for long hair and 0.8 ry for the bob; with ry 44 these are 88 and 35.2 units.
void drawHairBack(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    if (f.hairStyle != 4 && f.hairStyle != 5)
        return;
    const double bottom = f.hairStyle == 4 ? y + ry * 2.0 : y + ry * 0.8;
    QPainterPath back;
    back.moveTo(x - rx * 1.2, bottom);
    back.cubicTo(x - rx * 1.45, y - ry * 1.5, x + rx * 1.45, y - ry * 1.5, x + rx * 1.2, bottom);
    // The closing curve dips 0.25 ry below the bottom in the middle, which rounds off the ends of
    // the hair.
    back.quadTo(x, bottom + ry * 0.25, x - rx * 1.2, bottom);
    p.setPen(QPen(f.hair.darker(150), 1));
    p.setBrush(hairBrush(f));
    p.drawPath(back);
}

// Sets the outline pen and gradient brush first; the style helpers draw with these unless they set
// their own. A hairStyle outside 0 to 7 draws nothing.
void drawHairFront(QPainter& p, const Person& f) {
    p.setPen(QPen(f.hair.darker(150), 1));
    p.setBrush(hairBrush(f));
    switch (f.hairStyle) {
    case 0:
        p.drawPath(hairCap(f, 0.55, 1.45));
        break;
    case 1:
        // The buzz cut is a translucent cap with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(f.hair, 170));
        p.drawPath(hairCap(f, 0.62, 1.32));
        break;
    case 2:
        drawSweptHair(p, f);
        break;
    case 3:
        drawCurls(p, f);
        break;
    case 4:
    case 5:
        drawFringe(p, f);
        break;
    case 6:
        drawSpikes(p, f);
        break;
    case 7:
        drawShavedSheen(p, f);
        break;
    }
}

} // namespace pictures
