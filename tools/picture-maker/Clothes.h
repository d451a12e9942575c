#pragma once
// What the people wear: the side-on helmet, the torso and the driver's overalls.
#include "Person.h"
#include "Random.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

// Helmet seen from the side, facing left or right, centred at c.
void drawHelmetSide(QPainter& p, QPointF c, double r, QColor main, QColor stripe, bool faceRight);

// Shoulders and chest from the neck down past the bottom edge H of the picture.
QPainterPath torsoShape(QPointF neck, double halfWidth, double H);
// A shirt or blouse showing down the front of a jacket: `topHalfWidth` either side
// of the neck at `top`, narrowing to `bottomHalfWidth` at the picture's foot H.
QPainterPath shirtFront(QPointF neck, double top, double topHalfWidth, double bottomHalfWidth,
                        double H);

// A driver's overalls in the team's colours, with patches; r picks the flag patch.
void drawOveralls(QPainter& p, const Person& f, double H, Rng& r);

} // namespace pictures
