// The thirty driver portraits, and the picture for an empty seat.
#include "Drivers.h"

#include "Cars.h"
#include "Clothes.h"
#include "Face.h"
#include "Hair.h"
#include "Painting.h"
#include "Person.h"
#include "PortraitBackground.h"
#include "Random.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cmath>

namespace pictures {

namespace {

// A driver's face, hair and colours: the team's livery, and features drawn from r.
Person driverLooks(int index, const Livery& lv, Rng& r) {
    // Eight skin tones, ordered from lightest to darkest; the later rules treat a tone index of 4
    // or more as darker skin when choosing hair and eyes.
    static const QColor tones[] = {
        QColor(255, 226, 200), QColor(246, 208, 174), QColor(236, 192, 152), QColor(222, 172, 130),
        QColor(198, 146, 106), QColor(170, 118, 82),  QColor(132, 88, 60),   QColor(100, 66, 46)};
    static const QColor hairs[] = {
        QColor(30, 26, 24),    QColor(64, 42, 30),  QColor(112, 72, 42),   QColor(152, 106, 62),
        QColor(222, 184, 104), QColor(152, 62, 30), QColor(150, 150, 152), QColor(236, 226, 202)};
    static const QColor irises[] = {QColor(90, 58, 34), QColor(50, 32, 22), QColor(60, 110, 170),
                                    QColor(70, 130, 80), QColor(130, 100, 50)};
    Person f;
    // Exactly five of the thirty indices are drawn as women.
    f.female = index == 4 || index == 9 || index == 15 || index == 22 || index == 27;
    // The index sets the base tone and r nudges it. For example, index 3 with a draw of 0 gives
    // (15 + 0) % 8 = 7, the darkest tone.
    const int tone = (index * 5 + r.pick(2)) % 8;
    f.skin = tones[tone];
    // For the three darkest tones, only the first two hair colours are possible. The other tones
    // step through the whole list by index.
    f.hair = tone >= 5 ? hairs[r.pick(2)] : hairs[(index * 3 + r.pick(3)) % 8];
    // Indices 6, 17 and 28 are the men who get the grey entry.
    if (!f.female && index % 11 == 6)
        f.hair = hairs[6]; // a veteran
    // Tones 4 and up draw from the first two irises only; lighter tones draw from the whole list.
    f.eyes = tone >= 4 ? irises[r.pick(2)] : irises[r.pick(5)];
    static const int maleStyles[] = {0, 2, 3, 6, 1, 7, 2, 0};
    // Women always get style 4 or above. Men map through the table, so some styles appear twice
    // and others never.
    f.hairStyle = f.female ? 4 + r.pick(2) : maleStyles[(index + r.pick(3)) % 8];
    f.mouth = r.pick(3);
    // Because && short-circuits, women make no unit() draw here and none on the next line, and a
    // bearded man makes no moustache draw. Every later draw from r therefore comes from a
    // different point in the sequence for those drivers.
    f.beard = !f.female && r.unit() < 0.22;
    f.moustache = !f.female && !f.beard && r.unit() < 0.12;
    f.rx = r.range(37, 41);
    // The height is tied to the width, so the face is always taller than it is wide by the drawn
    // factor.
    f.ry = f.rx * r.range(1.17, 1.27);
    // The portrait is 192 wide, so the face sits near the horizontal middle and shifts by at most
    // a few pixels.
    f.centre = QPointF(96 + r.range(-4, 4), 100);
    f.eyeScale = r.range(0.85, 1.15);
    f.eyeSpread = r.range(0.36, 0.44);
    f.browLift = r.range(-1.5, 2.5);
    f.browTilt = r.range(-2, 2);
    f.outfit = lv.primary;
    f.trim = lv.secondary;
    return f;
}

// How the driver poses.
enum class Pose { BareHead, HelmetUnderArm, HelmetOn, Cap };

Pose poseOf(int index) {
    // Maps onto the enum's order: BareHead, HelmetUnderArm, HelmetOn, Cap. The index / 10 term
    // shifts each block of ten drivers, so drivers 0, 10 and 20 get BareHead, Cap and HelmetOn.
    return Pose((index + index / 10) % 4);
}

// Helmet on, visor raised: only the eyes show through the opening.
void drawHelmetOn(QPainter& p, const Person& f, const Livery& lv) {
    const double x = f.centre.x(), y = f.centre.y();
    QPainterPath shell;
    // The shell is wider than the face and raised above its centre, so it covers the crown and the
    // ears.
    shell.addEllipse(QPointF(x, y - f.ry * 0.12), f.rx * 1.38, f.ry * 1.25);
    QPainterPath opening;
    opening.addRoundedRect(QRectF(x - f.rx * 0.82, y - f.ry * 0.3, f.rx * 1.64, f.ry * 0.62), 10,
                           10);
    p.save();
    p.setClipPath(opening);
    // A pale lining fills the opening behind the face, so it shows around the edges of the skin
    // band.
    p.fillRect(opening.boundingRect(), QColor(236, 236, 232));
    Person inner = f;
    // The copy drops facial hair because the band only reaches the eyes.
    inner.beard = inner.moustache = false;
    p.setClipPath(opening.intersected(faceShape(f)).translated(0, 0));
    QPainterPath skinBand;
    skinBand.addRoundedRect(QRectF(x - f.rx * 0.72, y - f.ry * 0.22, f.rx * 1.44, f.ry * 0.5), 8,
                            8);
    // setClipPath replaces the current clip, so the face is drawn clipped only to this band.
    p.setClipPath(skinBand);
    drawFace(p, inner);
    p.restore();
    QRadialGradient g(QPointF(x - f.rx * 0.5, y - f.ry * 0.8), f.rx * 2.2);
    g.setColorAt(0, lv.helmet.lighter(150));
    g.setColorAt(0.6, lv.helmet);
    g.setColorAt(1, lv.helmet.darker(170));
    p.setPen(QPen(QColor(10, 10, 10), 1.4));
    p.setBrush(g);
    // Subtracting the opening leaves a hole, so the face drawn earlier shows through the painted
    // shell.
    p.drawPath(shell.subtracted(opening));
    p.save();
    // The stripes are clipped to the shell with its hole, so they never cross the face or spill
    // past the helmet's outline.
    p.setClipPath(shell.subtracted(opening));
    p.setPen(QPen(lv.accent, 8));
    p.setBrush(Qt::NoBrush);
    // Qt's arc angles are in sixteenths of a degree, so 180 * 16 sweeps the upper half of the
    // ellipse.
    p.drawArc(QRectF(x - f.rx * 1.2, y - f.ry * 1.1, f.rx * 2.4, f.ry * 1.3), 0, 180 * 16);
    p.setPen(QPen(lv.secondary, 5));
    p.drawLine(QPointF(x, y - f.ry * 1.5), QPointF(x, y - f.ry * 0.45));
    p.restore();
    // Raised visor.
    QPainterPath visor;
    visor.addRoundedRect(QRectF(x - f.rx * 0.95, y - f.ry * 0.62, f.rx * 1.9, f.ry * 0.3), 8, 8);
    QLinearGradient vg(0, y - f.ry * 0.62, 0, y - f.ry * 0.32);
    vg.setColorAt(0, QColor(110, 140, 190));
    vg.setColorAt(1, QColor(20, 22, 40));
    p.setPen(QPen(QColor(5, 5, 5), 1.2));
    p.setBrush(vg);
    p.drawPath(visor);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawLine(QPointF(x - f.rx * 0.5, y + f.ry * 0.6), QPointF(x + f.rx * 0.5, y + f.ry * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(x - 14, y + f.ry * 0.7, 28, 8), 2, 2);
}

void drawTeamCap(QPainter& p, const Person& f, const Livery& lv) {
    const double x = f.centre.x(), y = f.centre.y();
    QPainterPath crown;
    // The crown rises from two points just outside the head's width; its control points reach well
    // above the forehead to make the dome.
    crown.moveTo(x - f.rx * 1.08, y - f.ry * 0.38);
    crown.cubicTo(x - f.rx * 1.15, y - f.ry * 1.45, x + f.rx * 1.15, y - f.ry * 1.45,
                  x + f.rx * 1.08, y - f.ry * 0.38);
    crown.closeSubpath();
    p.setPen(QPen(lv.primary.darker(200), 1));
    p.setBrush(
        vertical(y - f.ry * 1.2, y - f.ry * 0.4, lv.primary.lighter(130), lv.primary.darker(120)));
    p.drawPath(crown);
    QPainterPath brim;
    brim.moveTo(x - f.rx * 1.1, y - f.ry * 0.4);
    // Two quadratic curves share their end points but bow to different depths, which closes a
    // crescent-shaped brim under the crown.
    brim.quadTo(x, y - f.ry * 0.05, x + f.rx * 1.1, y - f.ry * 0.4);
    brim.quadTo(x, y - f.ry * 0.3, x - f.rx * 1.1, y - f.ry * 0.4);
    p.setBrush(lv.secondary.darker(110));
    p.drawPath(brim);
    p.setPen(Qt::NoPen);
    p.setBrush(lv.secondary);
    // A badge on the front of the crown carries the team's race number, centred in the same
    // rectangle.
    p.drawRoundedRect(QRectF(x - 13, y - f.ry * 0.95, 26, 12), 3, 3);
    p.setPen(lv.primary.darker(140));
    p.setFont(font("DejaVu Sans", 9, true, true));
    p.drawText(QRectF(x - 13, y - f.ry * 0.95, 26, 12), Qt::AlignCenter,
               QString::number(lv.number));
}

// Helmet tucked under the arm: the forearm crosses below it, the glove holds it. Drivers
// of even index hold it on the left, the others on the right, for variety.
void drawHelmetUnderArm(QPainter& p, const Person& f, const Livery& lv, int index) {
    const bool left = index % 2 == 0;
    const double side = left ? 1 : -1;
    // The helmet is centred a quarter of the width in from the chosen edge.
    const QPointF hc(left ? 48 : 144, 198);
    drawHelmetSide(p, hc, 44, lv.helmet, lv.accent, left);
    // The elbow lies 70 px toward the near edge, so it can fall off the canvas (48 − 70 = −22 on
    // the left; 144 + 70 = 214 on the right). The arm therefore enters from the border. Elbow and
    // wrist always differ by 96 px in x, so the length divided by below is never zero.
    const QPointF elbow(hc.x() - side * 70, 246), wrist(hc.x() + side * 26, 222);
    QLinearGradient sleeve(0, 205, 0, 250);
    sleeve.setColorAt(0, f.outfit.lighter(115));
    sleeve.setColorAt(1, f.outfit.darker(150));
    p.setPen(QPen(f.outfit.darker(220), 30, Qt::SolidLine, Qt::RoundCap));
    // A dark stroke 30 wide goes under a shaded stroke 28 wide, leaving a one-pixel outline on
    // each side of the sleeve.
    p.drawLine(elbow, wrist);
    p.setPen(QPen(QBrush(sleeve), 28, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, wrist);
    p.setPen(QPen(f.trim, 4, Qt::SolidLine, Qt::FlatCap));
    const QPointF along =
        (wrist - elbow) / std::hypot(wrist.x() - elbow.x(), wrist.y() - elbow.y());
    const QPointF across(-along.y(), along.x());
    // The trim stripe runs 8 px to one side of the sleeve's centre line and stops 10 px short of
    // the wrist.
    p.drawLine(elbow + across * 8, wrist + across * 8 - along * 10);
    // Glove over the helmet's lower edge.
    const QPointF hand = wrist + along * 12;
    p.setPen(QPen(QColor(8, 8, 10), 1));
    p.setBrush(vertical(hand.y() - 14, hand.y() + 14, QColor(70, 72, 80), QColor(20, 20, 24)));
    p.drawEllipse(hand, 15, 13);
    p.setPen(QPen(QColor(90, 92, 100), 1.2));
    for (int k = -1; k <= 1; ++k)
        p.drawLine(hand + QPointF(side * 2, k * 5.0), hand + QPointF(side * 12, k * 5.0));
    p.setPen(Qt::NoPen);
    p.setBrush(f.trim);
    p.drawRoundedRect(QRectF(hand.x() - 6, hand.y() - 12, 12, 5), 2, 2);
}

// Darker corners that draw the eye to the face.
void drawVignette(QPainter& p, int W, int H) {
    // The gradient is clear out to 0.7 of its radius (180 px, so about 126 px from the centre).
    // The corners, about 154 px out, reach only about half of the final alpha of 90.
    QRadialGradient v(QPointF(W / 2.0, H / 2.0), H * 0.75);
    v.setColorAt(0.7, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, W, H, v);
}

} // namespace

QImage makeDriver(int index) {
    const int W = 192, H = 240;
    // The seed depends only on the index, so each driver is drawn the same way on every run.
    Rng r(1000 + index * 7919);
    // Drivers whose indices differ by ten share a livery.
    const Livery& lv = liveries()[index % 10];
    Person f = driverLooks(index, lv, r);
    const Pose pose = poseOf(index);
    // Styles 3 and 6 are replaced when a cap is worn.
    if (pose == Pose::Cap && (f.hairStyle == 3 || f.hairStyle == 6))
        f.hairStyle = 0; // under a cap

    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    // The background also draws from r, after driverLooks has made all of its draws.
    portraitBackground(p, (index * 3 + r.pick(2)) % 5, lv.primary, W, H, r);
    // Hair behind the head is skipped under a closed helmet, because the shell covers it.
    if (pose != Pose::HelmetOn)
        drawHairBack(p, f);
    // The neck and ears go before the overalls so that the collar covers the neck.
    drawNeckAndEars(p, f);
    drawOveralls(p, f, H, r);
    if (pose == Pose::HelmetOn) {
        drawHelmetOn(p, f, lv);
    } else {
        drawFace(p, f);
        drawHairFront(p, f);
    }
    // The cap is painted after the front hair, so it covers the top of the hair.
    if (pose == Pose::Cap)
        drawTeamCap(p, f, lv);
    if (pose == Pose::HelmetUnderArm)
        drawHelmetUnderArm(p, f, lv, index);
    // The vignette is last so that it darkens the corners of every layer.
    drawVignette(p, W, H);
    return img;
}

QImage makeNoDriver() {
    const int W = 192, H = 240;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    setup(p);
    QRadialGradient g(QPointF(W / 2.0, H * 0.4), W);
    g.setColorAt(0, QColor(120, 124, 132));
    g.setColorAt(1, QColor(44, 46, 52));
    p.fillRect(0, 0, W, H, g);
    QPainterPath sil;
    sil.addEllipse(QPointF(96, 92), 38, 46);
    // Uniting the head, torso and neck into one path lets the dashed pen trace only the outer edge
    // of the silhouette, with no seams where the shapes overlap.
    sil = sil.united(torsoShape(QPointF(96, 146), 84, H));
    QPainterPath neck;
    neck.addRect(QRectF(80, 120, 32, 30));
    sil = sil.united(neck);
    p.setPen(QPen(QColor(150, 154, 162), 2, Qt::DashLine));
    p.setBrush(vertical(40, H, QColor(82, 86, 94), QColor(60, 62, 70)));
    p.drawPath(sil);
    p.setPen(QColor(150, 154, 162));
    p.setFont(font("DejaVu Sans", 48, true));
    // The question mark is centred in a box over the head ellipse.
    p.drawText(QRectF(56, 50, 80, 84), Qt::AlignCenter, "?");
    p.setFont(font("IPAPGothic", 16, true));
    p.setPen(QColor(200, 204, 210));
    // The caption sits in a band across the lower part of the image, below the silhouette, in a
    // font suited to the text.
    p.drawText(QRectF(0, 190, W, 30), Qt::AlignCenter, QString::fromUtf8("ドライバー未定"));
    return img;
}

} // namespace pictures
