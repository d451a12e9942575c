// The shape of a course: a closed line fitted to its map.
#include "CourseLine.h"

#include "Painting.h"
#include "Random.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

// Points every `step` pixels along a closed polyline.
std::vector<QPointF> resample(const std::vector<QPointF>& pts, double step) {
    std::vector<QPointF> out;
    const int n = int(pts.size());
    double carry = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = pts[i], b = pts[(i + 1) % n];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        double t = carry;
        while (t < len) {
            out.push_back(a + (b - a) * (t / len));
            t += step;
        }
        carry = t - len;
    }
    return out;
}

void fitInto(std::vector<QPointF>& pts, QRectF area) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const QPointF& q : pts) {
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    const double s = std::min(area.width() / (x1 - x0), area.height() / (y1 - y0));
    const QPointF shift(area.center().x() - (x0 + x1) / 2 * s,
                        area.center().y() - (y0 + y1) / 2 * s);
    for (QPointF& q : pts)
        q = q * s + shift;
}

// Corners scattered around an ellipse of random shape and turn; some cut into the infield.
std::vector<QPointF> randomCorners(Rng& r, int n) {
    const double rotation = r.range(0, 2 * kPi);
    const double stretch = r.range(0.55, 1.0);
    std::vector<QPointF> corners;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * kPi * (k + r.range(-0.35, 0.35)) / n;
        double rad = r.range(0.6, 1.0);
        if (r.unit() < 0.3)
            rad *= r.range(0.3, 0.6); // a corner cutting into the infield
        const QPointF q(std::cos(a) * rad, std::sin(a) * rad * stretch);
        corners.emplace_back(q.x() * std::cos(rotation) - q.y() * std::sin(rotation),
                             q.x() * std::sin(rotation) + q.y() * std::cos(rotation));
    }
    return corners;
}

// A straight between two bends: its length, and the index in the rough line where it starts.
using Straight = std::pair<double, size_t>;

// Rounds each corner with a quadratic curve (its size sets how fast the bend is) and notes
// the straight that follows it.
std::vector<QPointF> roundCorners(const std::vector<QPointF>& corners, Rng& r,
                                  std::vector<Straight>& straights) {
    const int n = int(corners.size());
    std::vector<QPointF> rough;
    for (int i = 0; i < n; ++i) {
        const QPointF prev = corners[(i + n - 1) % n], v = corners[i], next = corners[(i + 1) % n];
        const double lp = std::hypot(prev.x() - v.x(), prev.y() - v.y());
        const double ln = std::hypot(next.x() - v.x(), next.y() - v.y());
        const double d = std::min({r.range(14, 55), lp * 0.45, ln * 0.45});
        const QPointF a = v + (prev - v) * (d / lp), b = v + (next - v) * (d / ln);
        for (int k = 0; k <= 16; ++k) {
            const double t = k / 16.0;
            rough.push_back(a * ((1 - t) * (1 - t)) + v * (2 * t * (1 - t)) + b * (t * t));
        }
        straights.emplace_back(ln - d * 2, rough.size() - 1);
    }
    return rough;
}

// The rough line turned to start part way down the straight that starts at `from`.
std::vector<QPointF> startingOn(const std::vector<QPointF>& rough, size_t from) {
    const QPointF s0 = rough[from], s1 = rough[(from + 1) % rough.size()];
    std::vector<QPointF> ordered;
    ordered.push_back(s0 + (s1 - s0) * 0.3);
    for (size_t k = 1; k <= rough.size(); ++k)
        ordered.push_back(rough[(from + k) % rough.size()]);
    ordered.pop_back();
    ordered.push_back(s0);
    return ordered;
}

// Whether the evenly spaced line passes too close to another part of itself.
bool touchesItself(const std::vector<QPointF>& line) {
    const int m = int(line.size());
    const double total = 3.0 * m;
    bool ok = true;
    for (int i = 0; i < m && ok; i += 2)
        for (int j = 0; j < m && ok; ++j) {
            double gap = std::fabs(i - j) * 3.0;
            gap = std::min(gap, total - gap);
            if (gap < 60)
                continue;
            if (segmentDistance(line[i], line[j], line[(j + 1) % m]) < 24)
                ok = false;
        }
    return !ok;
}

// A bend tighter than the track is wide shows as a kink.
bool hasKink(const std::vector<QPointF>& line) {
    const int m = int(line.size());
    bool ok = true;
    for (int i = 0; i < m && ok; ++i) {
        const QPointF a = line[(i + m - 3) % m], b = line[i], c = line[(i + 3) % m];
        const double ab = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double bc = std::hypot(c.x() - b.x(), c.y() - b.y());
        const double ca = std::hypot(a.x() - c.x(), a.y() - c.y());
        const double area2 =
            std::fabs((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()));
        if (area2 > 1e-9 && ab * bc * ca / (2 * area2) < 9)
            ok = false;
    }
    return !ok;
}

} // namespace

// A closed course fitted to the map: straights joined by rounded corners of varied radius,
// never crossing or touching itself. The returned points are evenly spaced and start on the
// middle of the longest straight, where the start/finish line goes.
std::vector<QPointF> courseLine(int course, QRectF area) {
    for (int attempt = 0;; ++attempt) {
        Rng r(500 + course * 131 + attempt * 7);
        const int n = 7 + r.pick(6);
        std::vector<QPointF> corners = randomCorners(r, n);
        if (course % 2)
            std::reverse(corners.begin(), corners.end());
        fitInto(corners, area);
        std::vector<Straight> straights;
        const std::vector<QPointF> rough = roundCorners(corners, r, straights);
        // Start part way down the longest straight.
        const auto longest = *std::max_element(straights.begin(), straights.end());
        std::vector<QPointF> line = resample(startingOn(rough, longest.second), 3);
        fitInto(line, area);
        const double total = 3.0 * double(line.size());
        bool ok = !touchesItself(line) && !hasKink(line);
        // Long enough to read as a circuit, and with a real main straight.
        if (total < 700 || longest.first < 40)
            ok = false;
        if (ok || attempt > 2000)
            return line;
    }
}

} // namespace pictures
