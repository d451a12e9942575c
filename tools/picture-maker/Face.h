#pragma once
// A person's face: head shape, neck and ears, eyes, brows, nose and mouth.
#include "Person.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

// The height of the eyes (and of the ears and glasses that line up with them).
double eyeLine(const Person& f);

// The head's outline: a rounded crown and a jaw, narrower for drawn-style and women's faces.
QPainterPath faceShape(const Person& f);

// Drawn before the clothes, so that collars cover the neck.
void drawNeckAndEars(QPainter& p, const Person& f);

// The face over the neck: skin, facial hair, eyes and brows, glasses, nose, cheeks, mouth.
void drawFace(QPainter& p, const Person& f);

} // namespace pictures
