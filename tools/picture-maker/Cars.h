#pragma once
// The racing car, drawn side on in any team's livery.
#include <QColor>
#include <QImage>

#include <array>

namespace pictures {

struct Livery {
    QColor primary, secondary, accent;
    QColor helmet;
    int number;
};

const std::array<Livery, 10>& liveries();

QImage carImage(const Livery& lv, double scale, bool blurredWheels);

} // namespace pictures
