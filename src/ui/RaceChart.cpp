#include "RaceChart.h"

#include "Contrast.h"
#include "data/TimeFormat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace velora {
namespace {

constexpr double kHoverRadius = 8.0;
// Between a name's ground and the plot, and around the name inside its ground.
constexpr double kNameGap = 3.0;
constexpr double kNamePadding = 3.0;
constexpr int kPositions = 20;
// Laps on which the lap chart's lines carry their marker (and always at the end).
constexpr int kMarkerEvery = 5;
// Above what the text rule asks, so smoothing at the edges does not bring it under.
constexpr double kLabelContrast = kReadableContrast + 0.3;

QColor fromRgb(uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

uint32_t rgbOf(QColor c) {
    return static_cast<uint32_t>(c.rgb()) & 0xFFFFFFu;
}

Qt::PenStyle penStyle(Dash dash) {
    switch (dash) {
    case Dash::Dashed:
        return Qt::DashLine;
    case Dash::Dotted:
        return Qt::DotLine;
    case Dash::DashDot:
        return Qt::DashDotLine;
    case Dash::DashDotDot:
        return Qt::DashDotDotLine;
    case Dash::Solid:
        break;
    }
    return Qt::SolidLine;
}

// A line's marker, hollow on the chart's ground so the stops' filled dots differ.
void drawMarker(QPainter& p, QPointF at, Marker marker, QColor color, double r) {
    if (marker == Marker::None)
        return;
    p.save();
    p.setPen(QPen(color, 1.6, Qt::SolidLine));
    p.setBrush(RaceChart::background());
    switch (marker) {
    case Marker::Circle:
        p.drawEllipse(at, r, r);
        break;
    case Marker::Square:
        p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        break;
    case Marker::Triangle: {
        const QPointF corners[] = {at + QPointF(0, -r * 1.2), at + QPointF(r * 1.1, r * 0.8),
                                   at + QPointF(-r * 1.1, r * 0.8)};
        p.drawPolygon(corners, 3);
        break;
    }
    case Marker::None:
        break;
    }
    p.restore();
}

} // namespace

RaceChart::RaceChart(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setMouseTracking(true);
    setMinimumSize(120, 80);
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    setFont(small);
}

QColor RaceChart::background() {
    return QColor(0x0c, 0x16, 0x28);
}

QColor RaceChart::readableOnBackground(QColor color) {
    const QColor ground = background();
    QColor c = color;
    c.setAlpha(255);
    // Towards white, a tenth of the way at a time, until it reads.
    for (int step = 0; step < 10 && contrastRatio(rgbOf(c), rgbOf(ground)) < kLabelContrast; ++step)
        c = QColor((c.red() * 9 + 255) / 10, (c.green() * 9 + 255) / 10, (c.blue() * 9 + 255) / 10);
    return c;
}

void RaceChart::setLines(std::vector<ChartLine> lines, int totalLaps) {
    lines_ = std::move(lines);
    totalLaps_ = std::max(totalLaps, 1);
    update();
}

QPointF RaceChart::Scale::at(int lap, double value) const {
    const double x = plot.left() + plot.width() * lap / std::max(laps, 1);
    const double span = std::abs(maxValue - minValue) < 1e-9 ? 1.0 : maxValue - minValue;
    double y = plot.top() + plot.height() * (value - minValue) / span;
    if (clip)
        y = std::clamp(y, plot.top(), plot.bottom());
    return {x, y};
}

int RaceChart::Scale::outside(double value) const {
    if (!clip)
        return 0;
    const double span = std::abs(maxValue - minValue) < 1e-9 ? 1.0 : maxValue - minValue;
    const double y = plot.top() + plot.height() * (value - minValue) / span;
    return y < plot.top() - 0.5 ? -1 : y > plot.bottom() + 0.5 ? 1 : 0;
}

double RaceChart::nameMargin() const {
    const QFontMetrics fm(font());
    double widest = fm.horizontalAdvance(QStringLiteral("ＭＭＭ"));
    for (const ChartLine& line : lines_)
        widest =
            std::max<double>(widest, fm.horizontalAdvance(QString::fromStdString(line.driver)));
    return std::min(widest + 2 * kNamePadding + kNameGap + 2, width() / 5.0);
}

RaceChart::Scale RaceChart::scale() const {
    Scale s;
    s.laps = totalLaps_;
    const QFontMetrics fm(font());
    const double axis = fm.height() + 8; // the lap numbers under the plot
    if (kind_ == Kind::Positions) {
        // The names have margins of their own at both ends: no line reaches them.
        const double margin = nameMargin();
        s.plot = QRectF(margin, 8, width() - 2 * margin, height() - axis - 8);
        s.minValue = 0.5;
        s.maxValue = kPositions + 0.5;
        return s;
    }
    // The key stands above the plot.
    const double key = fm.height() + 10;
    s.plot = QRectF(56, key, width() - 66, height() - key - axis);
    const LapTimeRange range = lapTimeRange(lines_);
    // Slow laps at the top, fast ones at the bottom.
    s.minValue = range.slowest;
    s.maxValue = range.fastest;
    s.clip = true;
    return s;
}

LineStyle RaceChart::styleOf(const ChartLine& line, size_t index) const {
    // A car keeps its look on the lap chart as the order changes.
    return lineStyle(kind_ == Kind::Positions ? line.car : static_cast<int>(index));
}

QColor RaceChart::colorOf(const ChartLine& line, size_t index) const {
    QColor c = fromRgb(styleOf(line, index).rgb);
    // Cars other than the player's stay a little quieter behind his two.
    if (kind_ == Kind::Positions && line.seat < 0)
        c.setAlpha(200);
    return c;
}

void RaceChart::drawAxes(QPainter& p, const Scale& s) const {
    p.setPen(QColor(0x3d, 0x58, 0x80));
    p.setBrush(Qt::NoBrush);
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

void RaceChart::drawLine(QPainter& p, const Scale& s, const ChartLine& line, size_t index) const {
    if (line.points.empty())
        return;
    const LineStyle style = styleOf(line, index);
    const QColor color = colorOf(line, index);
    const bool players = line.seat >= 0;
    QPainterPath path(s.at(line.points.front().lap, line.points.front().value));
    for (const ChartPoint& point : line.points)
        path.lineTo(s.at(point.lap, point.value));
    QPen pen(color, players ? 2.6 : 1.4, penStyle(style.dash));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The line's own marker: on every lap of the lap-time chart, now and then on the
    // crowded lap chart, and at its end.
    const double r = players ? 3.6 : 2.8;
    for (const ChartPoint& point : line.points)
        if (kind_ == Kind::LapTimes || point.lap % kMarkerEvery == 0 ||
            &point == &line.points.back())
            drawMarker(p, s.at(point.lap, point.value), style.marker, color, r);
    // A lap beyond the scale: an arrow on the edge, pointing the way it went.
    for (const ChartPoint& point : line.points)
        if (const int side = s.outside(point.value)) {
            const QPointF at = s.at(point.lap, point.value);
            const QPointF tip = at + QPointF(0, side * 2.0);
            const QPointF corners[] = {tip, tip + QPointF(-5, -side * 7.0),
                                       tip + QPointF(5, -side * 7.0)};
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(color);
            p.drawPolygon(corners, 3);
        }
    // Stops as filled dots ringed in white.
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(color);
    for (int lap : line.pitLaps)
        for (const ChartPoint& point : line.points)
            if (point.lap == lap)
                p.drawEllipse(s.at(point.lap, point.value), 4.5, 4.5);
    // The best lap ringed on the lap-time chart.
    if (kind_ == Kind::LapTimes && line.fastestLap > 0)
        for (const ChartPoint& point : line.points)
            if (point.lap == line.fastestLap) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(color, 2));
                p.drawEllipse(s.at(point.lap, point.value), 7.5, 7.5);
            }
    // A retirement: a cross where the line ends.
    if (line.retiredLap > 0) {
        const QPointF end = s.at(line.points.back().lap, line.points.back().value);
        p.setPen(QPen(QColor(0xff, 0x6b, 0x5e), 2.5));
        p.drawLine(end + QPointF(-5, -5), end + QPointF(5, 5));
        p.drawLine(end + QPointF(-5, 5), end + QPointF(5, -5));
    }
}

std::vector<RaceChart::NameLabel> RaceChart::nameLabels() const {
    std::vector<NameLabel> labels;
    if (kind_ != Kind::Positions)
        return labels;
    const Scale s = scale();
    const QFontMetrics fm(font());
    // A row of the chart is as high as a name may be: neighbours never overlap.
    const double row = s.plot.height() / kPositions;
    const double high = std::min<double>(fm.height(), row);
    const double room = nameMargin() - kNameGap - 2 * kNamePadding;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const ChartLine& line = lines_[i];
        if (line.points.empty())
            continue;
        const QString name =
            fm.elidedText(QString::fromStdString(line.driver), Qt::ElideRight, int(room));
        const double wide = fm.horizontalAdvance(name) + 2 * kNamePadding;
        const QColor color = readableOnBackground(colorOf(line, i));
        const double startY = s.at(0, line.points.front().value).y();
        labels.push_back(
            {QRectF(s.plot.left() - kNameGap - wide, startY - high / 2, wide, high), name, color});
        // Still running: the name again beyond the last lap, in the right-hand margin.
        if (line.retiredLap == 0) {
            const double endY = s.at(0, line.points.back().value).y();
            labels.push_back(
                {QRectF(s.plot.right() + kNameGap, endY - high / 2, wide, high), name, color});
        }
    }
    return labels;
}

void RaceChart::drawKey(QPainter& p, const Scale& s) const {
    const QFontMetrics fm(font());
    double x = s.plot.left() + 4;
    const double y = s.plot.top() - fm.height() / 2.0 - 5;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const ChartLine& line = lines_[i];
        const LineStyle style = styleOf(line, i);
        const QColor color = colorOf(line, i);
        QPen pen(color, 2.2, penStyle(style.dash));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + 26, y));
        drawMarker(p, QPointF(x + 13, y), style.marker, color, 3.4);
        x += 32;
        const QString name = QString::fromStdString(line.driver);
        p.setPen(readableOnBackground(color));
        p.drawText(QPointF(x, y + fm.ascent() / 2.5), name);
        x += fm.horizontalAdvance(name) + 18;
    }
}

void RaceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), background());
    const Scale s = scale();
    drawAxes(p, s);
    // The player's cars last, so they are on top.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < lines_.size(); ++i)
            if ((lines_[i].seat >= 0) == (pass == 1))
                drawLine(p, s, lines_[i], i);
    // The names over everything, each on the chart's ground.
    for (const NameLabel& label : nameLabels()) {
        p.fillRect(label.box, background());
        p.setPen(label.color);
        p.drawText(label.box, Qt::AlignCenter, label.text);
    }
    if (kind_ == Kind::LapTimes)
        drawKey(p, s);
}

void RaceChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (kind_ != Kind::Positions)
        return;
    // The names as large as a row of the chart allows, and no larger than before.
    QFont f = font();
    const double row = (height() - QFontMetrics(f).height() - 16) / double(kPositions);
    int pixels = std::clamp(int(row * 0.85), 7, 14);
    f.setPixelSize(pixels);
    while (pixels > 7 && QFontMetrics(f).height() > row) {
        f.setPixelSize(--pixels);
    }
    setFont(f);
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
