#include "RaceChart.h"

#include "Theme.h"
#include "data/TimeFormat.h"
#include "presentation/race/TimingBoard.h"
#include "presentation/screens/ScreenModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace velora {
namespace {

QColor fromRgb(uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Cars other than the player's stay quiet behind his two: soft, distinct hues.
QColor quietColor(size_t index) {
    const int hue = static_cast<int>((index * 47) % 360);
    return QColor::fromHsv(hue, 70, 175, 170);
}

constexpr double kHoverRadius = 8.0;

} // namespace

RaceChart::RaceChart(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setMouseTracking(true);
    setMinimumSize(120, 80);
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    setFont(small);
}

void RaceChart::setLines(std::vector<ChartLine> lines, int totalLaps) {
    lines_ = std::move(lines);
    totalLaps_ = std::max(totalLaps, 1);
    update();
}

QPointF RaceChart::Scale::at(int lap, double value) const {
    const double x = plot.left() + plot.width() * lap / std::max(laps, 1);
    // minValue is drawn at the top, maxValue at the bottom; either may be the larger.
    const double span = std::abs(maxValue - minValue) < 1e-9 ? 1.0 : maxValue - minValue;
    const double y = plot.top() + plot.height() * (value - minValue) / span;
    return {x, y};
}

RaceChart::Scale RaceChart::scale() const {
    Scale s;
    s.laps = totalLaps_;
    const QFontMetrics fm(font());
    if (kind_ == Kind::Positions) {
        // Names stand at both ends of the lap chart.
        const double nameWidth = fm.horizontalAdvance(QStringLiteral("ＭＭＭＭＭＭ"));
        s.plot = QRectF(nameWidth + 8, 8, width() - 2 * nameWidth - 16, height() - 30);
        s.minValue = 0.5;
        s.maxValue = 20.5;
        return s;
    }
    s.plot = QRectF(56, 8, width() - 66, height() - 30);
    double lo = 1e18, hi = -1e18;
    for (const ChartLine& line : lines_)
        for (const ChartPoint& p : line.points) {
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
    if (lo > hi)
        lo = 60, hi = 120;
    // Slow laps at the top, fast ones at the bottom; a stop's lap stands out above the rest.
    s.minValue = std::ceil(hi + 1);
    s.maxValue = std::floor(lo - 1);
    return s;
}

QColor RaceChart::colorOf(const ChartLine& line, size_t index) const {
    if (line.seat == 0)
        return fromRgb(screenShade(kBlue)).lighter(160);
    if (line.seat == 1)
        return fromRgb(screenShade(kRed)).lighter(130);
    return kind_ == Kind::LapTimes ? QColor(0xff, 0xd7, 0x5e) : quietColor(index);
}

void RaceChart::drawAxes(QPainter& p, const Scale& s) const {
    p.setPen(QColor(0x3d, 0x58, 0x80));
    p.drawRect(s.plot);
    const QFontMetrics fm(font());
    const int step = s.laps > 40 ? 10 : s.laps > 10 ? 5 : 1;
    p.setPen(QColor(0x9f, 0xc3, 0xff));
    for (int lap = 0; lap <= s.laps; lap += step) {
        const QPointF at = s.at(lap, s.maxValue);
        p.drawText(QPointF(at.x() - fm.horizontalAdvance(QString::number(lap)) / 2.0,
                           s.plot.bottom() + fm.ascent() + 4),
                   QString::number(lap));
    }
    if (kind_ == Kind::LapTimes) {
        const double lo = std::min(s.minValue, s.maxValue), hi = std::max(s.minValue, s.maxValue);
        const double tick = hi - lo > 40 ? 10 : hi - lo > 10 ? 5 : 1;
        for (double v = std::ceil(lo / tick) * tick; v <= hi; v += tick) {
            const QPointF at = s.at(0, v);
            p.drawText(QPointF(4, at.y() + fm.ascent() / 2.0),
                       QString::fromStdString(formatLapTime(v * 1000.0)).left(5));
        }
    }
}

void RaceChart::drawLine(QPainter& p, const Scale& s, const ChartLine& line, QColor color) const {
    if (line.points.empty())
        return;
    QPainterPath path(s.at(line.points.front().lap, line.points.front().value));
    for (const ChartPoint& point : line.points)
        path.lineTo(s.at(point.lap, point.value));
    p.setPen(QPen(color, line.seat >= 0 ? 2.5 : 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Stops as dots on the line.
    p.setBrush(color);
    for (int lap : line.pitLaps)
        for (const ChartPoint& point : line.points)
            if (point.lap == lap)
                p.drawEllipse(s.at(point.lap, point.value), 4, 4);
    // The best lap ringed on the lap-time chart.
    if (kind_ == Kind::LapTimes && line.fastestLap > 0)
        for (const ChartPoint& point : line.points)
            if (point.lap == line.fastestLap) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(color, 2));
                p.drawEllipse(s.at(point.lap, point.value), 7, 7);
            }
    // A retirement: a cross where the line ends.
    if (line.retiredLap > 0) {
        const QPointF end = s.at(line.points.back().lap, line.points.back().value);
        p.setPen(QPen(QColor(0xff, 0x6b, 0x5e), 2.5));
        p.drawLine(end + QPointF(-5, -5), end + QPointF(5, 5));
        p.drawLine(end + QPointF(-5, 5), end + QPointF(5, -5));
    }
}

void RaceChart::drawNames(QPainter& p, const Scale& s, const ChartLine& line, QColor color) const {
    if (line.points.empty())
        return;
    const QFontMetrics fm(font());
    const QString name = QString::fromStdString(line.driver);
    p.setPen(color);
    const QPointF start = s.at(0, line.points.front().value);
    p.drawText(QPointF(start.x() - 6 - fm.horizontalAdvance(name), start.y() + fm.ascent() / 2.5),
               name);
    const QPointF end = s.at(line.points.back().lap, line.points.back().value);
    if (line.retiredLap == 0)
        p.drawText(QPointF(end.x() + 6, end.y() + fm.ascent() / 2.5), name);
}

void RaceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x0c, 0x16, 0x28));
    const Scale s = scale();
    drawAxes(p, s);
    // The player's cars last, so they are on top.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < lines_.size(); ++i) {
            const ChartLine& line = lines_[i];
            if ((line.seat >= 0) != (pass == 1))
                continue;
            drawLine(p, s, line, colorOf(line, i));
            if (kind_ == Kind::Positions)
                drawNames(p, s, line, colorOf(line, i));
        }
    if (kind_ == Kind::LapTimes) {
        // A key: who each line is.
        const QFontMetrics fm(p.font());
        double x = s.plot.left() + 8;
        for (size_t i = 0; i < lines_.size(); ++i) {
            p.setPen(colorOf(lines_[i], i));
            const QString name = QString::fromStdString(lines_[i].driver);
            p.drawText(QPointF(x, s.plot.top() + fm.ascent() + 2), name);
            x += fm.horizontalAdvance(name) + 16;
        }
    }
}

void RaceChart::mouseMoveEvent(QMouseEvent* event) {
    const Scale s = scale();
    const QPointF mouse = event->position();
    double best = kHoverRadius;
    QString tip;
    for (const ChartLine& line : lines_)
        for (const ChartPoint& point : line.points) {
            const QPointF at = s.at(point.lap, point.value);
            const double d = std::hypot(at.x() - mouse.x(), at.y() - mouse.y());
            if (d >= best)
                continue;
            best = d;
            const QString time = point.lapTime > 0
                                     ? QString::fromStdString(formatLapTime(point.lapTime))
                                     : QStringLiteral("グリッド");
            tip = QStringLiteral("%1周  %2  %3")
                      .arg(point.lap)
                      .arg(QString::fromStdString(line.driver), time);
        }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), tip, this);
}

} // namespace velora
