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

QImage makeCourse(int course) {
    const int W = 400, H = 300;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    p.fillRect(0, 0, W, H, QColor(22, 58, 32));
    for (int k = 0; k < W + H; k += 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 8));
        p.drawPolygon(QPolygonF(
            {QPointF(k, 0), QPointF(k + 12, 0), QPointF(k + 12 - H, H), QPointF(k - H, H)}));
    }
    QRadialGradient vignette(QPointF(W / 2.0, H / 2.0), W * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(0, 0, W, H, vignette);

    const std::vector<QPointF> line = courseLine(course, QRectF(40, 40, W - 80, H - 80));
    const QPainterPath track = polyPath(line, true);
    // Trees, kept away from the track.
    Rng r(77 + course);
    QPainterPathStroker keepOut;
    keepOut.setWidth(40);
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
    const int m = int(line.size());
    auto tangentAt = [&](int i) {
        const QPointF d = line[(i + 2) % m] - line[(i + m - 2) % m];
        const double len = std::hypot(d.x(), d.y());
        return d / len;
    };
    auto normalAt = [&](int i) {
        const QPointF t = tangentAt(i);
        return QPointF(-t.y(), t.x());
    };
    // The arrow goes outside the circuit, the pit lane inside.
    const int from = 6, to = std::min(m / 6, 30);
    const double side = 20;
    const QPointF mid = line[(from + to) / 2], nm = normalAt((from + to) / 2);
    const double outward = track.contains(mid + nm * side) ? -1 : 1;

    // Pit lane alongside the main straight, on the inside.
    std::vector<QPointF> pit;
    const int span = std::min(m / 8, 26);
    for (int k = -span; k <= span; ++k) {
        const int i = (k + m) % m;
        const double ease = std::min(1.0, (span - std::abs(k)) / 6.0);
        pit.push_back(line[i] - normalAt(i) * (15 * ease * outward));
    }
    const QPainterPath pitPath = polyPath(pit, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 236, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);
    p.setPen(QPen(QColor(96, 98, 104), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pitPath);

    // Track: shadow, white edge, asphalt, faint centre line.
    p.setPen(QPen(QColor(0, 0, 0, 90), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track.translated(2, 3));
    p.setPen(QPen(QColor(236, 236, 230), 17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(70, 72, 78), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1, Qt::DashLine));
    p.drawPath(track);

    // Start/finish: a chequered band across the track at the first point.
    const QPointF s0 = line[0];
    const QPointF t0 = tangentAt(0);
    const QPointF n0 = normalAt(0);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            const QPointF corner = s0 + n0 * (-9 + col * 3.0) + t0 * (-3 + row * 3.0);
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 ? QColor(20, 20, 20) : QColor(250, 250, 250));
            p.drawPolygon(QPolygonF(
                {corner, corner + n0 * 3.0, corner + n0 * 3.0 + t0 * 3.0, corner + t0 * 3.0}));
        }
    // Direction arrow beside the track, just after the start.
    std::vector<QPointF> arrow;
    for (int i = from; i <= to; ++i)
        arrow.push_back(line[i % m] + normalAt(i % m) * side * outward);
    p.setPen(QPen(QColor(0, 0, 0, 100), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polyPath(arrow, false).translated(1, 1.5));
    p.setPen(QPen(QColor(255, 210, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(polyPath(arrow, false));
    const QPointF tip = arrow.back();
    const QPointF dir = tangentAt(to % m);
    const QPointF nrm(-dir.y(), dir.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(QPolygonF({tip + dir * 10.0, tip + nrm * 6.5, tip - nrm * 6.5}));
    // Label by the start line.
    const QPointF label = s0 - n0 * 32 * outward;
    p.setFont(font("DejaVu Sans", 10, true));
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(label.x() - 29, label.y() - 9, 60, 20), Qt::AlignCenter, "START");
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(label.x() - 30, label.y() - 10, 60, 20), Qt::AlignCenter, "START");
    // A small north sign.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPolygon(QPolygonF({QPointF(W - 18, 10), QPointF(W - 23, 24), QPointF(W - 13, 24)}));
    p.setFont(font("DejaVu Sans", 9, true));
    p.drawText(QRectF(W - 28, 24, 20, 14), Qt::AlignCenter, "N");
    return img;
}

} // namespace pictures
