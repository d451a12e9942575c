// The secretary's portrait.
#include "Secretary.h"

#include "Clothes.h"
#include "Face.h"
#include "Hair.h"
#include "Painting.h"
#include "Person.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace pictures {

namespace {

// Team office: warm wall, a window onto the circuit, a trophy on the shelf.
void drawOffice(QPainter& p, int W, int H) {
    // The wall covers the whole canvas; the window spans x 10 to 80 and y 18 to 114.
    p.fillRect(0, 0, W, H, vertical(0, H, QColor(250, 240, 222), QColor(226, 206, 180)));
    const QRectF window(10, 18, 70, 96);
    p.fillRect(window, vertical(window.top(), window.bottom(), QColor(110, 180, 240),
                                QColor(200, 230, 250)));
    // Grass runs from y 84 to the window's bottom edge at 114, with a grey band from y 92 to 99
    // across it.
    p.fillRect(QRectF(10, 84, 70, 30), QColor(90, 160, 90));
    p.fillRect(QRectF(10, 92, 70, 7), QColor(90, 90, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(32, 40), 14, 5);
    p.drawEllipse(QPointF(60, 52), 10, 4);
    // The frame comes after the sky, grass and clouds so its 4-pixel pen hides their edges; the
    // bar at x 45 is the window's middle (10 + 70 / 2).
    p.setPen(QPen(QColor(250, 250, 250), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(45, 18), QPointF(45, 114));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(150, 78, 58, 6), QColor(150, 100, 60));
    QPainterPath cup;
    // The outline is symmetric about x 180: the bowl at y 50, a stem from 68 to 72, and the foot
    // at y 78, which is the shelf's top, so the cup stands on it.
    cup.moveTo(168, 50);
    cup.lineTo(192, 50);
    cup.quadTo(192, 66, 180, 68);
    cup.lineTo(180, 72);
    cup.lineTo(186, 78);
    cup.lineTo(174, 78);
    cup.lineTo(180, 72);
    cup.lineTo(180, 68);
    cup.quadTo(168, 66, 168, 50);
    p.setBrush(vertical(50, 78, QColor(255, 230, 120), QColor(200, 150, 30)));
    p.drawPath(cup);
    p.setPen(QPen(QColor(210, 160, 40), 2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree, counted anticlockwise from three o'clock: a start
    // of 90 with a 180 span gives the left half circle and a start of -90 gives the right, one
    // handle each side of the bowl.
    p.drawArc(QRectF(162, 52, 10, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(188, 52, 10, 10), -90 * 16, 180 * 16);
}

// Fixed values with no random draws. The blazer, brows, tuft and headset code uses 104, half the
// 208-pixel width, rather than centre.x(), so changing centre.x alone would split the head from
// the clothes.
Person secretaryLooks() {
    Person f;
    f.anime = true;
    f.female = true;
    f.skin = QColor(255, 228, 210);
    f.hair = QColor(140, 84, 50);
    f.eyes = QColor(60, 120, 180);
    f.hairStyle = 4;
    f.mouth = 3;
    f.centre = QPointF(104, 104);
    f.rx = 40;
    f.ry = 44;
    return f;
}

// Blazer over a white blouse with a ribbon.
void drawBlazer(QPainter& p, const Person& f, int H) {
    // With centre y 104 and ry 44, the neck is at y 150.2.
    const QPointF neck(104, f.centre.y() + f.ry * 1.05);
    const QPainterPath torso = torsoShape(neck, 68, H);
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(vertical(neck.y(), H, QColor(50, 70, 140), QColor(26, 36, 84)));
    p.drawPath(torso);
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(shirtFront(neck, neck.y() - 2, 18, 4, H));
    p.setPen(QPen(QColor(30, 40, 90), 2));
    p.drawLine(QPointF(neck.x() - 18, neck.y() - 2), QPointF(neck.x() - 4, H));
    p.drawLine(QPointF(neck.x() + 18, neck.y() - 2), QPointF(neck.x() + 4, H));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 60));
    // The ribbon is two triangles meeting 6 pixels below the neck, then a knot drawn last over the
    // point where they meet.
    p.drawPolygon(QPolygonF({QPointF(neck.x(), neck.y() + 6), QPointF(neck.x() - 15, neck.y() - 2),
                             QPointF(neck.x() - 15, neck.y() + 14)}));
    p.drawPolygon(QPolygonF({QPointF(neck.x(), neck.y() + 6), QPointF(neck.x() + 15, neck.y() - 2),
                             QPointF(neck.x() + 15, neck.y() + 14)}));
    p.drawEllipse(QPointF(neck.x(), neck.y() + 6), 4, 4);
}

// No pen is set for the card, so it uses whatever the caller left; after drawBlazer, that is
// NoPen.
void drawNameBadge(QPainter& p) {
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(140, 214, 34, 14), 2, 2);
    p.setBrush(QColor(220, 40, 60));
    p.drawRect(QRectF(140, 214, 34, 3));
    p.setPen(QColor(40, 40, 60));
    p.setFont(font("IPAPGothic", 8, true));
    p.drawText(QRectF(140, 216, 34, 12), Qt::AlignCenter, QString::fromUtf8("秘書"));
}

// Soft brows drawn over the fringe.
void drawSoftBrows(QPainter& p, const Person& f) {
    for (int side : {-1, 1}) {
        QPainterPath brow;
        // With rx 40, the brow sits 26.4 above eyeLine and spans 8 to 24.8 pixels from the middle.
        const double by = eyeLine(f) - f.rx * 0.66;
        brow.moveTo(104 + side * f.rx * 0.2, by + 1);
        brow.quadTo(104 + side * f.rx * 0.42, by - 3, 104 + side * f.rx * 0.62, by + 1);
        p.setPen(QPen(alpha(f.hair.darker(150), 170), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
}

// A little tuft on top.
void drawTuft(QPainter& p, const Person& f) {
    p.setPen(QPen(f.hair.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath tuft;
    // With ry 44, the tuft starts at y 56.5 and ends at x 116, y 46.8.
    tuft.moveTo(104, f.centre.y() - f.ry * 1.08);
    tuft.cubicTo(100, f.centre.y() - f.ry * 1.5, 120, f.centre.y() - f.ry * 1.45, 116,
                 f.centre.y() - f.ry * 1.3);
    p.drawPath(tuft);
}

// Headset: band over the head, ear pads, microphone towards the mouth.
void drawHeadset(QPainter& p, const Person& f) {
    p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
    // A start of 10 and a span of 160 degrees keep only the band's upper arc, with its ends near
    // the tops of the ear pads.
    p.drawArc(QRectF(104 - f.rx * 1.12, f.centre.y() - f.ry * 1.2, f.rx * 2.24, f.ry * 2.2),
              10 * 16, 160 * 16);
    // Each pad sits 1.1 times rx from the middle, from 10 above the centre to 20 below it, so the
    // dot at plus 5 is halfway down.
    for (int side : {-1, 1}) {
        p.setPen(QPen(QColor(30, 30, 36), 1.2));
        p.setBrush(vertical(80, 130, QColor(90, 94, 104), QColor(40, 42, 50)));
        p.drawRoundedRect(QRectF(104 + side * f.rx * 1.1 - 8, f.centre.y() - 10, 16, 30), 7, 7);
        p.setBrush(QColor(240, 120, 40));
        p.drawEllipse(QPointF(104 + side * f.rx * 1.1, f.centre.y() + 5), 3.5, 3.5);
    }
    QPainterPath boom;
    // The boom runs from under the right pad down to the microphone near x 116, y 152.
    boom.moveTo(104 + f.rx * 1.08, f.centre.y() + 14);
    boom.cubicTo(104 + f.rx * 1.0, f.centre.y() + 44, 104 + f.rx * 0.6, f.centre.y() + 50,
                 104 + f.rx * 0.32, f.centre.y() + 48);
    p.setPen(QPen(QColor(40, 40, 46), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(104 + f.rx * 0.3, f.centre.y() + 48), 5, 4);
}

} // namespace

// Each call paints over the earlier ones, so the call order is the back-to-front order of the
// layers.
QImage makeSecretary() {
    const int W = 208, H = 244;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    drawOffice(p, W, H);
    const Person f = secretaryLooks();
    drawHairBack(p, f);
    drawNeckAndEars(p, f);
    drawBlazer(p, f, H);
    drawNameBadge(p);
    drawFace(p, f);
    drawHairFront(p, f);
    drawSoftBrows(p, f);
    drawTuft(p, f);
    drawHeadset(p, f);
    return img;
}

} // namespace pictures
