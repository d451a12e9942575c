// The announcer's portrait.
#include "Announcer.h"

#include "Clothes.h"
#include "Face.h"
#include "Hair.h"
#include "Painting.h"
#include "Person.h"
#include "Random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

namespace pictures {

namespace {

// The booth's window onto the straight.
QRectF boothWindow(int W) {
    // Paints the announcer's 208×244 portrait in layers, back to front, with one QPainter on a
    // black canvas. The booth and its window view over the straight come first. Then come the
    // passing cars with the window frame over them, and the ON AIR lamp. After that comes the
    // person: neck and ears, suit, face, front hair. The microphone and the hand holding it are
    // drawn last. One Person from `announcerLooks` is shared by the face helpers, the suit and the
    // hand, so head position and skin tone stay consistent. The window spans y 14 to 124;
    // `drawBooth` and `drawPassingCars` share it through `boothWindow`.
    return QRectF(0, 14, W, 110);
}

// The commentary booth with a view over the main straight and its crowd.
void drawBooth(QPainter& p, int W, int H) {
    // The whole canvas is a dark vertical gradient; the window is painted over it next.
    p.fillRect(0, 0, W, H, vertical(0, H, QColor(28, 34, 56), QColor(14, 16, 28)));
    const QRectF view = boothWindow(W);
    p.fillRect(view,
               vertical(view.top(), view.bottom(), QColor(120, 170, 230), QColor(210, 225, 240)));
    // Grass fills y 70–124; the track band runs 86–102, with a white edge line at 101–103 on top.
    p.fillRect(QRectF(0, 70, W, 54), QColor(80, 150, 80));
    p.fillRect(QRectF(0, 86, W, 16), QColor(80, 80, 88));
    p.fillRect(QRectF(0, 101, W, 2), QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 90));
    // Grandstand polygon on the left of the view, behind the crowd dots.
    p.drawPolygon(QPolygonF({QPointF(0, 50), QPointF(130, 56), QPointF(130, 72), QPointF(0, 72)}));
    // Seed 55 is fixed, so the crowd comes out the same on every run.
    Rng r(55);
    for (int k = 0; k < 60; ++k) {
        p.setBrush(QColor::fromHsv(r.pick(360), 120, 230));
        // Sixty 2×2 dots in random hues, placed by `r.range` over the grandstand's area.
        p.drawRect(QRectF(r.range(0, 128), r.range(58, 70), 2, 2));
    }
}

// Two blurred cars on the straight, and the window frame in front of them.
void drawPassingCars(QPainter& p, int W) {
    const QRectF view = boothWindow(W);
    // Semi-transparent colours (alpha 200) give the cars a see-through, moving look.
    p.setBrush(QColor(210, 30, 40, 200));
    p.drawRoundedRect(QRectF(140, 88, 30, 7), 3, 3);
    p.setBrush(QColor(30, 90, 220, 200));
    p.drawRoundedRect(QRectF(40, 92, 30, 7), 3, 3);
    // The frame is drawn after the cars, so its 6 px border covers their edges where they meet the
    // window.
    p.setPen(QPen(QColor(20, 24, 40), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(view);
    // A mullion at x 104, running from the window's top (14) to its bottom (14 + 110 = 124).
    p.drawLine(QPointF(104, 14), QPointF(104, 124));
}

void drawOnAirLamp(QPainter& p) {
    // The glow goes down before the lamp, so the lamp sits on top of it.
    softGlow(p, QPointF(176, 8), 30, QColor(255, 40, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawRoundedRect(QRectF(150, 1, 54, 15), 3, 3);
    p.setPen(QColor(255, 240, 240));
    p.setFont(font("DejaVu Sans", 10, true));
    p.drawText(QRectF(150, 1, 54, 15), Qt::AlignCenter, "ON AIR");
}

Person announcerLooks() {
    Person f;
    f.skin = QColor(238, 196, 160);
    f.hair = QColor(52, 36, 28);
    f.eyes = QColor(70, 46, 30);
    f.hairStyle = 2;
    f.mouth = 3;
    f.glasses = true;
    // Head centre and radii; `drawSuit` derives the neck from them.
    f.centre = QPointF(90, 100);
    f.rx = 36;
    f.ry = 44;
    return f;
}

// Suit, shirt, tie.
void drawSuit(QPainter& p, const Person& f, int H) {
    // The neck sits just below the chin: 100 + 44 × 1.1 = 148.4.
    const QPointF neck(90, f.centre.y() + f.ry * 1.1);
    const QPainterPath torso = torsoShape(neck, 84, H);
    p.setPen(QPen(QColor(10, 10, 16), 1.2));
    p.setBrush(vertical(neck.y(), H, QColor(70, 74, 90), QColor(34, 36, 46)));
    p.drawPath(torso);
    p.setBrush(QColor(245, 246, 250));
    p.drawPath(shirtFront(neck, neck.y() - 6, 20, 6, H));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(neck.y(), H, QColor(200, 30, 40), QColor(130, 10, 20)));
    // Tie: a narrow knot under the neck, widening to ±9 px at the bottom edge H.
    p.drawPolygon(
        QPolygonF({QPointF(neck.x() - 6, neck.y() - 2), QPointF(neck.x() + 6, neck.y() - 2),
                   QPointF(neck.x() + 3, neck.y() + 8), QPointF(neck.x() + 9, H),
                   QPointF(neck.x() - 9, H), QPointF(neck.x() - 3, neck.y() + 8)}));
    p.setPen(QPen(QColor(20, 22, 30), 2));
    // Lapel lines run from beside the collar down to the bottom edge.
    p.drawLine(QPointF(neck.x() - 22, neck.y() - 4), QPointF(neck.x() - 10, H));
    p.drawLine(QPointF(neck.x() + 22, neck.y() - 4), QPointF(neck.x() + 10, H));
}

// Hand-held microphone with the broadcaster's flag.
void drawMicrophone(QPainter& p) {
    p.setPen(QPen(QColor(10, 10, 10), 1));
    // Handle gradient from y 170 down to the bottom edge (244).
    p.setBrush(vertical(170, 244, QColor(60, 62, 70), QColor(20, 20, 24)));
    p.drawPolygon(
        QPolygonF({QPointF(138, 170), QPointF(152, 170), QPointF(168, 244), QPointF(146, 244)}));
    p.setBrush(vertical(150, 170, QColor(240, 120, 30), QColor(190, 80, 10)));
    // The flag box spans x 132–158 and y 150–172, just under the grille, with "VGP" centred in it.
    p.drawRect(QRectF(132, 150, 26, 22));
    p.setPen(QColor(255, 255, 255));
    p.setFont(font("DejaVu Sans", 9, true));
    p.drawText(QRectF(132, 150, 26, 22), Qt::AlignCenter, "VGP");
    QRadialGradient grille(QPointF(140, 128), 22);
    grille.setColorAt(0, QColor(230, 232, 238));
    grille.setColorAt(1, QColor(90, 92, 100));
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(grille);
    p.drawEllipse(QPointF(145, 136), 16, 16);
    // The save/restore pair limits the clip to the grille lines, so later drawing is not clipped
    // to the ball.
    p.save();
    QPainterPath ball;
    ball.addEllipse(QPointF(145, 136), 16, 16);
    p.setClipPath(ball);
    p.setPen(QPen(QColor(60, 60, 66, 120), 1));
    // k runs from −16 to 16 in steps of 4, giving nine horizontal and nine vertical lines across
    // the 16 px ball.
    for (int k = -16; k <= 16; k += 4) {
        p.drawLine(QPointF(129, 136 + k), QPointF(161, 136 + k));
        p.drawLine(QPointF(145 + k, 120), QPointF(145 + k, 152));
    }
    p.restore();
}

// Sleeve and shirt cuff coming up from the lower right, hand around the handle.
void drawHoldingHand(QPainter& p, const Person& f) {
    // The sleeve is stroked twice: a 32 px dark line, then a 30 px gradient line on top, leaving a
    // 1 px outline on each side.
    p.setPen(QPen(QColor(14, 14, 20), 32, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 262), QPointF(160, 222));
    p.setPen(QPen(QBrush(vertical(200, 250, QColor(78, 82, 100), QColor(36, 38, 48))), 30,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 262), QPointF(160, 222));
    // A flat-capped white cuff between the sleeve end and the hand.
    p.setPen(QPen(QColor(240, 242, 246), 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(160, 222), QPointF(153, 217));
    p.setPen(QPen(f.skin.darker(140), 1));
    p.setBrush(vertical(186, 216, f.skin.lighter(105), f.skin.darker(110)));
    // The fist is a rounded square over the handle.
    p.drawRoundedRect(QRectF(130, 186, 30, 30), 10, 10);
    p.setPen(QPen(f.skin.darker(150), 1.2));
    // Three finger creases, 7 px apart, at y 194, 201 and 208.
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(132, 194 + k * 7), QPointF(145, 194 + k * 7));
}

} // namespace

// Builds the announcer image; the call order is the painting order, so each later layer covers the
// earlier ones.
QImage makeAnnouncer() {
    const int W = 208, H = 244;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    drawBooth(p, W, H);
    drawPassingCars(p, W);
    drawOnAirLamp(p);
    // The Person is created after the background, since the neck, suit and face all use it.
    const Person f = announcerLooks();
    drawNeckAndEars(p, f);
    drawSuit(p, f, H);
    drawFace(p, f);
    drawHairFront(p, f);
    drawMicrophone(p);
    drawHoldingHand(p, f);
    return img;
}

} // namespace pictures
