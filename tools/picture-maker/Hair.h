#pragma once
// Hair behind and in front of a face, in each hair style.
#include "Person.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

void drawHairBack(QPainter& p, const Person& f);

void drawHairFront(QPainter& p, const Person& f);

} // namespace pictures
