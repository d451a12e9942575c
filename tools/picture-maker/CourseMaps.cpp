// The map of each course, with its start and finish line.
#include "CourseMaps.h"

#include "CourseLine.h"
#include "Painting.h"
#include "Random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// The arrow beside the track runs from just after the start, this far from the line.
constexpr int kArrowFrom = 6;
// layoutOf tests a point at this same distance, so its inside/outside answer matches where the
// arrow is actually drawn.
constexpr double kArrowSide = 20;

// The arrow's last point index is a sixth of the points, capped at 30. For example, 120 points end
// it at 20, and 600 points at 30.
int arrowEnd(int points) {
    return std::min(points / 6, 30);
}

// The course line with its directions, and which side of it is outside.
struct CourseLayout {
    // m caches line.size(), and each index is taken modulo m. track is the closed path through
    // line.
    std::vector<QPointF> line;
    QPainterPath track;
    int m = 0;
    double outward = 1; // the sign that turns a normal outwards

    // This is a central difference over the points two steps either side, normalised to unit
    // length. Adding m before subtracting keeps the index non-negative at the start of the line.
    QPointF tangentAt(int i) const {
        const QPointF d = line[(i + 2) % m] - line[(i + m - 2) % m];
        const double len = std::hypot(d.x(), d.y());
        return d / len;
    }
    // Rotating the tangent a quarter turn gives the normal. Which side it faces depends on the
    // direction of travel, which is why outward exists.
    QPointF normalAt(int i) const {
        const QPointF t = tangentAt(i);
        return QPointF(-t.y(), t.x());
    }
};

CourseLayout layoutOf(int course, int W, int H) {
    CourseLayout c;
    // The course is fitted inside a 40 px margin on every side.
    c.line = courseLine(course, QRectF(40, 40, W - 80, H - 80));
    c.track = polyPath(c.line, true);
    c.m = int(c.line.size());
    // The arrow goes outside the circuit, the pit lane inside.
    const int to = arrowEnd(c.m);
    // The midpoint of the arrow's span is pushed kArrowSide along the normal. If that point lies
    // within the track path, the normal points inward, so outward becomes -1. For example, an end
    // index of 30 tests point 18.
    const QPointF mid = c.line[(kArrowFrom + to) / 2], nm = c.normalAt((kArrowFrom + to) / 2);
    c.outward = c.track.contains(mid + nm * kArrowSide) ? -1 : 1;
    return c;
}

// Grass with faint diagonal mowing stripes, darker at the edges.
void drawGrass(QPainter& p, int W, int H) {
    p.fillRect(0, 0, W, H, QColor(22, 58, 32));
    // Each stripe is a 12 px parallelogram, repeated every 24 px. Its bottom edge is shifted left
    // by H, so k must run to W + H for the stripes to cover the lower right corner.
    for (int k = 0; k < W + H; k += 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 8));
        p.drawPolygon(QPolygonF(
            {QPointF(k, 0), QPointF(k + 12, 0), QPointF(k + 12 - H, H), QPointF(k - H, H)}));
    }
    // The vignette is transparent out to 0.6 of its radius (0.7·W, or 280 px at W = 400), then
    // darkens towards alpha 110.
    QRadialGradient vignette(QPointF(W / 2.0, H / 2.0), W * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(0, 0, W, H, vignette);
}

// Trees, kept away from the track.
void drawTrees(QPainter& p, const QPainterPath& track, int course, int W, int H) {
    Rng r(77 + course);
    QPainterPathStroker keepOut;
    keepOut.setWidth(40);
    // A stroke 40 px wide rejects any tree centre within 20 px of the centre line. With radii at
    // most 7, a tree clears the 17 px track. Rejected spots are not retried, so fewer than 70
    // trees may be drawn.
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
}

// Pit lane alongside the main straight, on the inside.
void drawPitLane(QPainter& p, const CourseLayout& c) {
    std::vector<QPointF> pit;
    // The lane runs up to 26 points either side of point 0, the start line, wrapping the index.
    // ease ramps the 15 px inward offset from 0 at each end to full over 6 points, so the lane
    // peels off and rejoins smoothly. For example, with span 26, k = ±26 gives 0 and k = ±20 gives
    // 15 px.
    const int span = std::min(c.m / 8, 26);
    for (int k = -span; k <= span; ++k) {
        const int i = (k + c.m) % c.m;
        const double ease = std::min(1.0, (span - std::abs(k)) / 6.0);
        pit.push_back(c.line[i] - c.normalAt(i) * (15 * ease * c.outward));
    }
    const QPainterPath pitPath = polyPath(pit, false);
    p.setBrush(Qt::NoBrush);
    // The 7 px white line under the 4 px grey one leaves a 1.5 px white border on each side.
    p.setPen(QPen(QColor(236, 236, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);
    p.setPen(QPen(QColor(96, 98, 104), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);
}

// Track: shadow, white edge, asphalt, faint centre line.
void drawTrack(QPainter& p, const QPainterPath& track) {
    // Layers: a dark 20 px stroke offset (2, 3) for shadow, a 17 px white edge, then 12 px asphalt
    // that leaves 2.5 px of white on each side, then a faint dashed centre line.
    p.setPen(QPen(QColor(0, 0, 0, 90), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track.translated(2, 3));
    p.setPen(QPen(QColor(236, 236, 230), 17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(70, 72, 78), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1, Qt::DashLine));
    p.drawPath(track);
}

// Start/finish: a chequered band across the track at the first point.
void drawStartLine(QPainter& p, const CourseLayout& c) {
    const QPointF s0 = c.line[0];
    const QPointF t0 = c.tangentAt(0);
    const QPointF n0 = c.normalAt(0);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            // These are 3 px squares in 2 rows of 6. Across the track they span -9 to +9, about
            // the 17 px white edge; along it they span -3 to +3, centred on point 0. They
            // alternate colour by (row + col) parity.
            const QPointF corner = s0 + n0 * (-9 + col * 3.0) + t0 * (-3 + row * 3.0);
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 ? QColor(20, 20, 20) : QColor(250, 250, 250));
            p.drawPolygon(QPolygonF(
                {corner, corner + n0 * 3.0, corner + n0 * 3.0 + t0 * 3.0, corner + t0 * 3.0}));
        }
}

// Direction arrow beside the track, just after the start.
void drawDirectionArrow(QPainter& p, const CourseLayout& c) {
    std::vector<QPointF> arrow;
    // Each point is offset outward by kArrowSide. The dark copy below is wider and shifted (1,
    // 1.5) to serve as a shadow.
    for (int i = kArrowFrom; i <= arrowEnd(c.m); ++i)
        arrow.push_back(c.line[i % c.m] + c.normalAt(i % c.m) * kArrowSide * c.outward);
    p.setPen(QPen(QColor(0, 0, 0, 100), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polyPath(arrow, false).translated(1, 1.5));
    p.setPen(QPen(QColor(255, 210, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(polyPath(arrow, false));
    const QPointF tip = arrow.back();
    // The tangent is taken at the same index as arrow.back(), so the head lines up with the
    // shaft's end. The head is 10 px long and 13 px across.
    const QPointF dir = c.tangentAt(arrowEnd(c.m) % c.m);
    const QPointF nrm(-dir.y(), dir.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(QPolygonF({tip + dir * 10.0, tip + nrm * 6.5, tip - nrm * 6.5}));
}

// Label by the start line.
void drawStartLabel(QPainter& p, const CourseLayout& c) {
    const QPointF s0 = c.line[0];
    const QPointF n0 = c.normalAt(0);
    // The label sits 32 px on the inside, the side opposite the arrow. It is drawn twice: a dark
    // copy 1 px right and down acts as a shadow.
    const QPointF label = s0 - n0 * 32 * c.outward;
    p.setFont(font("DejaVu Sans", 10, true));
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(label.x() - 29, label.y() - 9, 60, 20), Qt::AlignCenter, "START");
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(label.x() - 30, label.y() - 10, 60, 20), Qt::AlignCenter, "START");
}

void drawNorthSign(QPainter& p, int W) {
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(QColor(255, 255, 255, 170));
    // The sign sits at a fixed top-right position on every course map.
    p.drawPolygon(QPolygonF({QPointF(W - 18, 10), QPointF(W - 23, 24), QPointF(W - 13, 24)}));
    p.setFont(font("DejaVu Sans", 9, true));
    p.drawText(QRectF(W - 28, 24, 20, 14), Qt::AlignCenter, "N");
}

} // namespace

QImage makeCourse(int course) {
    const int W = 400, H = 300;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    drawGrass(p, W, H);
    const CourseLayout c = layoutOf(course, W, H);
    // The pit lane is painted before the track, so the track's edge covers its ends where it
    // joins. The markings and labels go on last.
    drawTrees(p, c.track, course, W, H);
    drawPitLane(p, c);
    drawTrack(p, c.track);
    drawStartLine(p, c);
    drawDirectionArrow(p, c);
    drawStartLabel(p, c);
    drawNorthSign(p, W);
    return img;
}

} // namespace pictures
