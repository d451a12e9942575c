// What every picture is drawn with.
#include "Painting.h"

#include <QRadialGradient>

#include <cmath>

namespace pictures {

namespace {

// How many pixels the picture being drawn has per unit of its drawing.
double g_detail = 1.0;

} // namespace

// The pixel size is the unit size times the current detail, rounded. For example, 100×60 units at
// detail 2 gives 200×120 pixels. The device pixel ratio lets painters keep drawing in units.
QImage canvas(int w, int h, QColor fill) {
    QImage img(int(std::lround(w * g_detail)), int(std::lround(h * g_detail)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_detail);
    img.fill(fill);
    return img;
}

QSizeF unitsOf(const QImage& img) {
    return img.deviceIndependentSize();
}

// Saves and restores g_detail around draw, so every canvas made inside draw gets this detail.
// Nested calls hand back the outer value.
QImage detailed(double detail, const std::function<QImage()>& draw) {
    const double kept = g_detail;
    g_detail = detail;
    QImage img = draw();
    g_detail = kept;
    return img;
}

void setup(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Blends each channel linearly, alpha included. t = 0 gives a, t = 1 gives b, and t = 0.5 gives
// the midpoint, for example 0.5 between red and blue.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

QLinearGradient vertical(double y0, double y1, QColor top, QColor bottom) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Leaves the painter with no pen and the glow brush.
void softGlow(QPainter& p, QPointF c, double r, QColor color) {
    QRadialGradient g(c, r);
    g.setColorAt(0, color);
    g.setColorAt(1, alpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void floorShadow(QPainter& p, QPointF centre, double fadeRadius, double radius, double flatness,
                 int darkness) {
    QRadialGradient g(centre, fadeRadius);
    g.setColorAt(0, QColor(0, 0, 0, darkness));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    // The scale squashes the gradient together with the circle. save and restore put back the
    // transform, pen and brush.
    p.save();
    p.translate(centre);
    p.scale(1, flatness);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.restore();
}

QFont font(const QString& family, double pixels, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The fill is painted over the stroke, so only the outer half of the outline shows. The painter is
// left with no pen and the fill brush.
void outlinedText(QPainter& p, QPointF at, const QString& text, const QFont& f, QBrush fill,
                  QColor outline, double outlineWidth) {
    QPainterPath path;
    path.addText(at, f, text);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// pts must hold at least one point.
QPainterPath polyPath(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    path.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

} // namespace pictures
