// A person's face: head shape, neck and ears, eyes, brows, nose and mouth.
#include "Face.h"

#include "Painting.h"
#include "Person.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

namespace pictures {

double eyeLine(const Person& f) {
    return f.centre.y() + f.ry * 0.1;
}

QPainterPath faceShape(const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    const double jaw = f.anime || f.female ? 0.38 : 0.5;
    QPainterPath face;
    face.moveTo(x - rx, y - ry * 0.1);
    face.cubicTo(x - rx, y - ry * 1.3, x + rx, y - ry * 1.3, x + rx, y - ry * 0.1);
    face.cubicTo(x + rx, y + ry * 0.55, x + rx * jaw, y + ry, x, y + ry);
    face.cubicTo(x - rx * jaw, y + ry, x - rx, y + ry * 0.55, x - rx, y - ry * 0.1);
    face.closeSubpath();
    return face;
}

void drawNeckAndEars(QPainter& p, const Person& f) {
    const double x = f.centre.x(), y = f.centre.y(), rx = f.rx, ry = f.ry;
    p.setPen(Qt::NoPen);
    p.setBrush(f.skin.darker(112));
    p.drawRect(QRectF(x - rx * 0.4, y + ry * 0.4, rx * 0.8, ry * 1.0));
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(x, y + ry * 0.95), rx * 0.42, ry * 0.16);
    for (int side : {-1, 1}) {
        p.setPen(QPen(f.skin.darker(125), 1));
        p.setBrush(f.skin);
        p.drawEllipse(QPointF(x + side * rx * 0.97, eyeLine(f) + ry * 0.08), rx * 0.15, ry * 0.2);
    }
}

namespace {

// The skin-shaded face shape.
void drawSkin(QPainter& p, const Person& f, const QPainterPath& face) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    QRadialGradient skin(QPointF(x - rx * 0.25, f.centre.y() - ry * 0.2), rx * 1.5);
    skin.setColorAt(0, f.skin.lighter(106));
    skin.setColorAt(1, f.skin.darker(108));
    p.setPen(QPen(f.skin.darker(140), 1));
    p.setBrush(skin);
    p.drawPath(face);
}

// A beard clipped to the face, with its moustache, or a moustache alone.
void drawFacialHair(QPainter& p, const Person& f, const QPainterPath& face) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    const double ey = eyeLine(f);
    const QColor h = alpha(f.hair, f.beard ? 210 : 0);
    if (f.beard) {
        p.save();
        p.setClipPath(face);
        QPainterPath beard;
        beard.moveTo(x - rx * 1.1, ey + ry * 0.05);
        beard.cubicTo(x - rx * 0.9, ey + ry * 0.5, x - rx * 0.4, ey + ry * 0.45, x, ey + ry * 0.45);
        beard.cubicTo(x + rx * 0.4, ey + ry * 0.45, x + rx * 0.9, ey + ry * 0.5, x + rx * 1.1,
                      ey + ry * 0.05);
        beard.lineTo(x + rx * 1.1, ey + ry * 1.2);
        beard.lineTo(x - rx * 1.1, ey + ry * 1.2);
        beard.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(h);
        p.drawPath(beard);
        p.restore();
        // Keep the lips visible.
        p.setBrush(f.skin.darker(115));
        p.drawEllipse(QPointF(x, ey + ry * 0.5), rx * 0.25, ry * 0.08);
    }
    QPainterPath m;
    m.moveTo(x - rx * 0.34, ey + ry * 0.47);
    m.quadTo(x, ey + ry * 0.28, x + rx * 0.34, ey + ry * 0.47);
    m.quadTo(x, ey + ry * 0.38, x - rx * 0.34, ey + ry * 0.47);
    p.setPen(Qt::NoPen);
    p.setBrush(f.hair.darker(110));
    p.drawPath(m);
}

// A large, glossy eye with lashes, centred at e.
void drawAnimeEye(QPainter& p, const Person& f, QPointF e, int side) {
    const double rx = f.rx;
    const double w = rx * 0.3, h = rx * 0.38;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(e, w, h);
    QLinearGradient iris(0, e.y() - h, 0, e.y() + h);
    iris.setColorAt(0, f.eyes.darker(180));
    iris.setColorAt(1, f.eyes.lighter(150));
    p.setBrush(iris);
    p.drawEllipse(e + QPointF(side * -w * 0.1, h * 0.05), w * 0.78, h * 0.9);
    p.setBrush(f.eyes.darker(300));
    p.drawEllipse(e + QPointF(side * -w * 0.1, h * 0.1), w * 0.36, h * 0.45);
    p.setBrush(Qt::white);
    p.drawEllipse(e + QPointF(-w * 0.3, -h * 0.35), w * 0.24, h * 0.2);
    p.drawEllipse(e + QPointF(w * 0.25, h * 0.35), w * 0.1, h * 0.08);
    QPainterPath lash;
    lash.moveTo(e + QPointF(-side * w * 0.95, -h * 0.62));
    lash.quadTo(e + QPointF(side * w * 0.1, -h * 1.35), e + QPointF(side * w * 1.2, -h * 0.3));
    p.setPen(QPen(QColor(50, 30, 30), rx * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lash);
}

// An almond eye with its lid, centred at e; women's lids end in a lash.
void drawPlainEye(QPainter& p, const Person& f, QPointF e, int side) {
    const double rx = f.rx;
    const QColor line = QColor(40, 28, 24);
    const double w = rx * 0.27 * f.eyeScale, h = rx * 0.15 * f.eyeScale;
    QPainterPath eye;
    eye.moveTo(e + QPointF(-w, 0));
    eye.quadTo(e + QPointF(0, -h * 1.8), e + QPointF(w, 0));
    eye.quadTo(e + QPointF(0, h * 1.5), e + QPointF(-w, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 244));
    p.drawPath(eye);
    p.save();
    p.setClipPath(eye);
    p.setBrush(f.eyes);
    p.drawEllipse(e, h * 1.05, h * 1.05);
    p.setBrush(QColor(15, 10, 10));
    p.drawEllipse(e, h * 0.5, h * 0.5);
    p.setBrush(Qt::white);
    p.drawEllipse(e + QPointF(-h * 0.35, -h * 0.35), h * 0.25, h * 0.25);
    p.restore();
    p.setPen(QPen(line, rx * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(e + QPointF(-w * 1.05, h * 0.1));
    lid.quadTo(e + QPointF(0, -h * 1.9), e + QPointF(w * 1.05, h * 0.1));
    if (f.female) {
        p.setPen(QPen(line, rx * 0.07, Qt::SolidLine, Qt::RoundCap));
        lid.moveTo(e + QPointF(side * w * 1.0, 0));
        lid.lineTo(e + QPointF(side * w * 1.3, -h * 0.6));
    }
    p.drawPath(lid);
}

void drawBrow(QPainter& p, const Person& f, int side) {
    const double x = f.centre.x(), rx = f.rx;
    const double ey = eyeLine(f);
    QPainterPath brow;
    const double by = ey - (f.anime ? rx * 0.62 : rx * 0.36);
    const double lift = f.anime ? 0 : f.browLift, tilt = f.anime ? 0 : f.browTilt;
    brow.moveTo(x + side * rx * 0.16, by + 1 - lift + tilt);
    brow.quadTo(x + side * rx * 0.4, by - rx * 0.1 - lift, x + side * rx * 0.62,
                by + 1.5 - lift - tilt);
    p.setPen(
        QPen(f.hair.darker(130), f.anime ? rx * 0.05 : rx * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
}

void drawEyesAndBrows(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx;
    const double ey = eyeLine(f);
    for (int side : {-1, 1}) {
        const QPointF e(x + side * rx * (f.anime ? 0.4 : f.eyeSpread), ey);
        if (f.anime)
            drawAnimeEye(p, f, e, side);
        else
            drawPlainEye(p, f, e, side);
        drawBrow(p, f, side);
    }
}

void drawGlasses(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx;
    const double ey = eyeLine(f);
    p.setPen(QPen(QColor(30, 30, 34), 1.8));
    p.setBrush(QColor(200, 220, 255, 40));
    for (int side : {-1, 1})
        p.drawRoundedRect(
            QRectF(x + side * rx * 0.4 - rx * 0.33, ey - rx * 0.22, rx * 0.66, rx * 0.42), 4, 4);
    p.drawLine(QPointF(x - rx * 0.07, ey - rx * 0.05), QPointF(x + rx * 0.07, ey - rx * 0.05));
}

void drawNose(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    const double ey = eyeLine(f);
    p.setPen(QPen(f.skin.darker(135), f.anime ? 1.2 : 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (f.anime) {
        p.drawLine(QPointF(x + 1, ey + ry * 0.3), QPointF(x - 1, ey + ry * 0.34));
    } else {
        QPainterPath nose;
        nose.moveTo(x + rx * 0.04, ey + ry * 0.05);
        nose.quadTo(x + rx * 0.12, ey + ry * 0.3, x - rx * 0.08, ey + ry * 0.34);
        p.drawPath(nose);
    }
}

// Rosy cheeks.
void drawBlush(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    const double ey = eyeLine(f);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, f.anime ? 90 : 45));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(x + side * rx * 0.55, ey + ry * 0.3), rx * 0.18, ry * 0.07);
}

// The open, happy mouth of the drawn-style faces.
void drawOpenMouth(QPainter& p, const Person& f, double my, double mw) {
    const double x = f.centre.x(), ry = f.ry;
    QPainterPath mouth;
    mouth.moveTo(x - mw, my);
    mouth.lineTo(x + mw, my);
    mouth.quadTo(x, my + ry * 0.3, x - mw, my);
    p.setPen(QPen(QColor(90, 30, 30), 1.2));
    p.setBrush(QColor(150, 40, 50));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 130));
    p.drawEllipse(QPointF(x, my + ry * 0.16), mw * 0.7, ry * 0.07);
    p.restore();
}

// A grin or a talking mouth, with teeth and tongue.
void drawTeethMouth(QPainter& p, const Person& f, double my, double mw) {
    const double x = f.centre.x(), ry = f.ry;
    QPainterPath mouth;
    const bool grin = f.mouth == 2;
    mouth.moveTo(x - mw, my - 1);
    mouth.quadTo(x, my + (grin ? 1 : 2), x + mw, my - 1);
    mouth.quadTo(x, my + ry * (grin ? 0.26 : 0.3), x - mw, my - 1);
    p.setPen(QPen(QColor(100, 30, 30), 1.2));
    p.setBrush(QColor(110, 30, 40));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(x - mw, my - 2, mw * 2, ry * 0.07));
    p.setBrush(QColor(230, 110, 120));
    p.drawEllipse(QPointF(x, my + ry * 0.26), mw * 0.6, ry * 0.1);
    p.restore();
}

void drawMouth(QPainter& p, const Person& f) {
    const double x = f.centre.x(), rx = f.rx, ry = f.ry;
    const double ey = eyeLine(f);
    const double my = ey + ry * 0.55;
    const double mw = rx * (f.anime ? 0.2 : 0.3);
    p.setPen(QPen(QColor(120, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    switch (f.mouth) {
    case 0:
        mouth.moveTo(x - mw, my);
        mouth.quadTo(x, my + ry * 0.14, x + mw, my);
        p.drawPath(mouth);
        break;
    case 1:
        mouth.moveTo(x - mw * 0.8, my + 2);
        mouth.quadTo(x, my + 4, x + mw * 0.8, my + 2);
        p.drawPath(mouth);
        break;
    default:
        if (f.anime)
            drawOpenMouth(p, f, my, mw);
        else
            drawTeethMouth(p, f, my, mw);
    }
}

} // namespace

void drawFace(QPainter& p, const Person& f) {
    const QPainterPath face = faceShape(f);
    drawSkin(p, f, face);
    if (f.beard || f.moustache)
        drawFacialHair(p, f, face);
    drawEyesAndBrows(p, f);
    if (f.glasses)
        drawGlasses(p, f);
    drawNose(p, f);
    if (f.anime || f.female)
        drawBlush(p, f);
    drawMouth(p, f);
}

} // namespace pictures
