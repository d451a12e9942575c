#pragma once
// A person's face: head shape, neck and ears, eyes, brows, nose and mouth.
#include "Person.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

double eyeLine(const Person& f);

QPainterPath faceShape(const Person& f);

void drawNeckAndEars(QPainter& p, const Person& f);

void drawFace(QPainter& p, const Person& f);

} // namespace pictures
