#pragma once
// One chart of the race report, drawn with QPainter from the report's chart lines:
// the lap chart (position against lap, every car) or the lap-time chart. Hovering a
// point shows its lap, driver and time.
#include "presentation/race/RaceReport.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace velora {

class RaceChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Positions, LapTimes };
    RaceChart(Kind kind, QWidget* parent);

    void setLines(std::vector<ChartLine> lines, int totalLaps);
    const std::vector<ChartLine>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Scale {
        QRectF plot;
        double minValue = 0;
        double maxValue = 1;
        int laps = 1;
        QPointF at(int lap, double value) const;
    };
    Scale scale() const;
    QColor colorOf(const ChartLine& line, size_t index) const;
    void drawAxes(QPainter& p, const Scale& s) const;
    void drawLine(QPainter& p, const Scale& s, const ChartLine& line, QColor color) const;
    void drawNames(QPainter& p, const Scale& s, const ChartLine& line, QColor color) const;

    Kind kind_;
    std::vector<ChartLine> lines_;
    int totalLaps_ = 1;
};

} // namespace velora
