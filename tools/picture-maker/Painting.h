#pragma once
// What every picture is drawn with: canvases that hold more pixels than drawing units,
// colour blends, gradients, glows, fonts and outlined text.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace pictures {

constexpr double kPi = 3.14159265358979323846;

// A picture to draw on in drawing units; it holds as many pixels per unit as the
// picture being drawn (see detailed()), one outside it.
QImage canvas(int w, int h, QColor fill = Qt::transparent);

// The size of a picture in drawing units.
QSizeF unitsOf(const QImage& img);

// Draws a picture with `detail` pixels per unit. Pictures are drawn in the units of the
// size the game shows them at on an ordinary screen; they are stored with more pixels,
// so they stay sharp on a 2x screen and in an enlarged window.
QImage detailed(double detail, const std::function<QImage()>& draw);

// Smooth edges, pictures and text.
void setup(QPainter& p);

QColor mix(QColor a, QColor b, double t);

QColor alpha(QColor c, int a);

QLinearGradient vertical(double y0, double y1, QColor top, QColor bottom);

void softGlow(QPainter& p, QPointF c, double r, QColor color);
// A soft shadow on the floor: black at `darkness` alpha fading to nothing over
// fadeRadius, drawn as a circle of `radius` squashed to `flatness` of its height.
// The painter's pen and brush are left as they were.
void floorShadow(QPainter& p, QPointF centre, double fadeRadius, double radius, double flatness,
                 int darkness);

QFont font(const QString& family, double pixels, bool bold = false, bool italic = false);

// Text drawn as a path: outline, then gradient fill.
void outlinedText(QPainter& p, QPointF at, const QString& text, const QFont& f, QBrush fill,
                  QColor outline, double outlineWidth);

QPainterPath polyPath(const std::vector<QPointF>& pts, bool closed);

} // namespace pictures
