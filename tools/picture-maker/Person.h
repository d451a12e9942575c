#pragma once
// How one person looks: drivers, the secretary and the announcer share one way of drawing a face.
#include <QColor>
#include <QPointF>

namespace pictures {

struct Person {
    QColor skin, hair, eyes;
    QColor outfit, trim;
    int hairStyle = 0; // 0 crop, 1 buzz, 2 swept, 3 curly, 4 long, 5 bob, 6 spiky, 7 shaved
    bool anime = false;
    bool female = false;
    int mouth = 0; // 0 smile, 1 calm, 2 grin, 3 talking
    bool beard = false, moustache = false, glasses = false;
    double eyeScale = 1, eyeSpread = 0.4, browLift = 0, browTilt = 0;
    QPointF centre;
    double rx = 36, ry = 44;
};

} // namespace pictures
