// What the people wear: the side-on helmet, the torso and the driver's overalls.
#include "Clothes.h"

#include "Painting.h"
#include "Person.h"
#include "Random.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

namespace pictures {

// Helmet seen from the side, facing left or right, centred at c.
void drawHelmetSide(QPainter& p, QPointF c, double r, QColor main, QColor stripe, bool faceRight) {
    // The helmet is drawn facing right, with c at the origin; when faceRight is false, scale(-1,
    // 1) mirrors x so the visor ends up on the left. The outer save/restore puts the caller's
    // transform back afterwards.
    p.save();
    p.translate(c);
    if (!faceRight)
        p.scale(-1, 1);
    QPainterPath shell;
    shell.moveTo(-r * 0.95, r * 0.55);
    // Screen y grows downward, so the curve starts at the lower back (-0.95r, 0.55r), arcs over
    // the crown and comes down at the front (r, 0.2r); the two lines then close the flat base at
    // about 0.75r to 0.8r.
    shell.cubicTo(-r * 1.15, -r * 1.2, r * 1.1, -r * 1.25, r * 1.0, r * 0.2);
    shell.lineTo(r * 0.95, r * 0.75);
    shell.lineTo(-r * 0.9, r * 0.8);
    shell.closeSubpath();
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.4), r * 1.5);
    g.setColorAt(0, main.lighter(150));
    g.setColorAt(0.6, main);
    g.setColorAt(1, main.darker(170));
    p.setPen(QPen(QColor(10, 10, 10), 1.2));
    p.setBrush(g);
    p.drawPath(shell);
    // The inner save scopes the clip to the stripes. The visor reaches x = 1.02r, past the shell's
    // front at 1.0r, so it must be drawn after this clip is lifted.
    p.save();
    p.setClipPath(shell);
    p.setPen(QPen(stripe, r * 0.16));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree and run anticlockwise from three o'clock, so 95°
    // to 195° sweeps the upper back of the shell, away from the visor side.
    p.drawArc(QRectF(-r * 1.3, -r * 0.9, r * 2.4, r * 2.2), 95 * 16, 100 * 16);
    p.setPen(QPen(stripe.lighter(130), r * 0.06));
    p.drawArc(QRectF(-r * 1.05, -r * 0.65, r * 2.0, r * 1.8), 90 * 16, 120 * 16);
    p.restore();
    QPainterPath visor;
    visor.moveTo(r * 0.15, -r * 0.35);
    visor.quadTo(r * 0.9, -r * 0.45, r * 1.02, -r * 0.05);
    visor.lineTo(r * 0.98, r * 0.25);
    visor.quadTo(r * 0.5, r * 0.2, r * 0.15, r * 0.12);
    visor.closeSubpath();
    QLinearGradient vg(0, -r * 0.4, 0, r * 0.25);
    vg.setColorAt(0, QColor(90, 120, 170));
    vg.setColorAt(0.5, QColor(20, 24, 40));
    vg.setColorAt(1, QColor(60, 40, 90));
    p.setPen(QPen(QColor(5, 5, 5), 1.5));
    p.setBrush(vg);
    p.drawPath(visor);
    // A thin, half-transparent white stroke across the upper visor reads as a reflection.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.drawLine(QPointF(r * 0.3, -r * 0.25), QPointF(r * 0.75, -r * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    // A dark band from 0.66r to 0.80r sits over the shell's flat base line.
    p.drawRect(QRectF(-r * 0.9, r * 0.66, r * 1.85, r * 0.14));
    p.restore();
}

// Only neck.x() is used. The neck's height is ignored in favour of top. Example: neck x 100, half
// widths 10 and 30 give corners at x 90 and 110 at top, and x 130 and 70 at H.
QPainterPath shirtFront(QPointF neck, double top, double topHalfWidth, double bottomHalfWidth,
                        double H) {
    return polyPath({{neck.x() - topHalfWidth, top},
                     {neck.x() + topHalfWidth, top},
                     {neck.x() + bottomHalfWidth, H},
                     {neck.x() - bottomHalfWidth, H}},
                    true);
}

// The neck opening is a fixed 20 px either side, whatever halfWidth is. The shoulders curve out to
// the full halfWidth 45 px below the neck, then flare to 1.08·halfWidth at H + 5, so the bottom
// edge falls below the picture and never shows.
QPainterPath torsoShape(QPointF neck, double halfWidth, double H) {
    const double x = neck.x(), y = neck.y();
    QPainterPath t;
    t.moveTo(x - 20, y);
    t.cubicTo(x - halfWidth * 0.5, y + 2, x - halfWidth * 0.95, y + 8, x - halfWidth, y + 45);
    t.lineTo(x - halfWidth * 1.08, H + 5);
    t.lineTo(x + halfWidth * 1.08, H + 5);
    t.lineTo(x + halfWidth, y + 45);
    t.cubicTo(x + halfWidth * 0.95, y + 8, x + halfWidth * 0.5, y + 2, x + 20, y);
    t.closeSubpath();
    return t;
}

namespace {

// Shoulder and side panels in the trim colour.
void drawTrimPanels(QPainter& p, const Person& f, QPointF neck, double half) {
    // The caller has clipped to the torso, so these 7 px strokes and the band below can overrun
    // its outline freely. The side sign mirrors one shoulder curve onto the other.
    p.setPen(QPen(f.trim, 7));
    for (int side : {-1, 1}) {
        QPainterPath s;
        s.moveTo(neck.x() + side * 24, neck.y() + 2);
        s.cubicTo(neck.x() + side * half * 0.55, neck.y() + 6, neck.x() + side * half * 0.9,
                  neck.y() + 14, neck.x() + side * half * 1.0, neck.y() + 60);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(f.trim);
    // At 2.2·half wide, the band is wider than the torso at that height, and the clip trims its
    // ends to the body's edge.
    p.drawRect(QRectF(neck.x() - half * 1.1, neck.y() + 58, half * 2.2, 5));
}

void drawZip(QPainter& p, const Person& f, QPointF neck, double H) {
    p.setPen(QPen(f.outfit.darker(200), 1.5));
    p.drawLine(QPointF(neck.x(), neck.y() + 6), QPointF(neck.x(), H));
}

// The VELORA patch on the left of the chest.
void drawNamePatch(QPainter& p, const Person& f, QPointF neck, double half) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    // The patch's x position scales with the torso, but its 34×13 size is fixed in pixels.
    const QRectF left(neck.x() - half * 0.72, neck.y() + 22, 34, 13);
    p.drawRoundedRect(left, 2, 2);
    p.setPen(f.outfit.darker(150));
    p.setFont(font("DejaVu Sans", 8, true, true));
    p.drawText(left, Qt::AlignCenter, "VELORA");
}

// A flag patch with three bands on the right of the chest.
void drawFlagPatch(QPainter& p, QPointF neck, double half, Rng& r) {
    const QRectF flag(neck.x() + half * 0.35, neck.y() + 22, 22, 14);
    const QColor bands[][3] = {
        {QColor(0, 85, 164), QColor(255, 255, 255), QColor(239, 65, 53)},
        {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},
        {QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55)},
        {QColor(255, 255, 255), QColor(0, 56, 168), QColor(213, 43, 30)},
        {QColor(174, 28, 40), QColor(255, 255, 255), QColor(33, 70, 139)},
        {QColor(255, 255, 255), QColor(188, 0, 45), QColor(255, 255, 255)},
    };
    // The chosen row sets the layout: odd rows draw horizontal bands, even rows vertical ones. The
    // extra 0.5 px on each band overlaps its neighbour, so antialiased edges leave no seam.
    const int which = r.pick(6);
    for (int k = 0; k < 3; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(bands[which][k]);
        if (which % 2)
            p.drawRect(QRectF(flag.x(), flag.y() + k * flag.height() / 3, flag.width(),
                              flag.height() / 3 + 0.5));
        else
            p.drawRect(QRectF(flag.x() + k * flag.width() / 3, flag.y(), flag.width() / 3 + 0.5,
                              flag.height()));
    }
    // Only row 5 gets a disc of radius 3.5 at the patch centre.
    if (which == 5) {
        p.setBrush(QColor(188, 0, 45));
        p.drawEllipse(flag.center(), 3.5, 3.5);
    }
}

// High fireproof collar.
void drawCollar(QPainter& p, const Person& f, QPointF neck) {
    // The collar is drawn after the clip is removed, so it can rise 12 px above the neck. Its
    // lower edge is a quadratic with control point neck.y + 10 and ends at + 4, so it dips to
    // neck.y + 7 at the middle.
    QPainterPath collar;
    collar.moveTo(neck.x() - f.rx * 0.55, neck.y() - 12);
    collar.lineTo(neck.x() + f.rx * 0.55, neck.y() - 12);
    collar.lineTo(neck.x() + f.rx * 0.62, neck.y() + 4);
    collar.quadTo(neck.x(), neck.y() + 10, neck.x() - f.rx * 0.62, neck.y() + 4);
    collar.closeSubpath();
    p.setPen(QPen(f.trim.darker(160), 1));
    p.setBrush(vertical(neck.y() - 12, neck.y() + 6, f.trim.lighter(115), f.trim.darker(120)));
    p.drawPath(collar);
    p.setPen(QPen(f.outfit, 2));
    p.drawLine(QPointF(neck.x() - f.rx * 0.55, neck.y() - 9),
               QPointF(neck.x() + f.rx * 0.55, neck.y() - 9));
}

} // namespace

void drawOveralls(QPainter& p, const Person& f, double H, Rng& r) {
    // The neck sits 1.12·ry below the head centre, and the shoulders scale with rx. For example,
    // rx 20 gives half 49, so the torso is 98 px across at the shoulders and about 106 px at its
    // foot.
    const QPointF neck(f.centre.x(), f.centre.y() + f.ry * 1.12);
    const double half = f.rx * 2.45;
    const QPainterPath torso = torsoShape(neck, half, H);
    QLinearGradient g(neck.x() - half, 0, neck.x() + half, 0);
    g.setColorAt(0, f.outfit.darker(150));
    g.setColorAt(0.45, f.outfit.lighter(112));
    g.setColorAt(1, f.outfit.darker(140));
    p.setPen(QPen(f.outfit.darker(220), 1.2));
    p.setBrush(g);
    p.drawPath(torso);
    // Painting order: body, then trim, zip and patches clipped to it, then the collar on top after
    // restore.
    p.save();
    p.setClipPath(torso);
    p.setBrush(Qt::NoBrush);
    drawTrimPanels(p, f, neck, half);
    drawZip(p, f, neck, H);
    drawNamePatch(p, f, neck, half);
    drawFlagPatch(p, neck, half, r);
    p.restore();
    drawCollar(p, f, neck);
}

} // namespace pictures
