#pragma once
// One chart of the race report, drawn with QPainter from the report's chart lines:
// the lap chart (position against lap, every car) or the lap-time chart. Hovering a
// point shows its lap, driver and time.
//
// Each line has a colour of a colour-blind safe set and, besides, a dash pattern and
// a marker of its own, so no line is known by its colour alone. The lap chart's names
// stand in margins of their own at both ends, drawn last on the chart's ground in a
// colour that reads at 4.5:1 or better. The lap-time chart is scaled to the racing
// laps: a lap with a stop, or the first one, may fall outside and is drawn on the
// edge with a mark pointing out of the chart.
#include "presentation/race/RaceReport.h"

#include <QWidget>

#include <vector>

namespace velora {

class RaceChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Positions, LapTimes };
    RaceChart(Kind kind, QWidget* parent);

    void setLines(std::vector<ChartLine> lines, int totalLaps);
    const std::vector<ChartLine>& lines() const { return lines_; }

    // A driver's name at one end of the lap chart, where it is drawn.
    struct NameLabel {
        QRectF box; // the ground painted behind the name
        QString text;
        QColor color;
    };
    std::vector<NameLabel> nameLabels() const;
    // Where the lines are drawn.
    QRectF plotArea() const { return scale().plot; }
    // The chart's ground.
    static QColor background();
    // The line's colour, made light enough to read as text on the ground.
    static QColor readableOnBackground(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Scale {
        QRectF plot;
        double minValue = 0; // drawn at the top
        double maxValue = 1; // drawn at the bottom
        int laps = 1;
        bool clip = false; // values beyond the range are drawn on the edge
        QPointF at(int lap, double value) const;
        // -1 above the top, 1 below the bottom, 0 inside
        int outside(double value) const;
    };
    Scale scale() const;
    double nameMargin() const;
    LineStyle styleOf(const ChartLine& line, size_t index) const;
    QColor colorOf(const ChartLine& line, size_t index) const;
    void drawAxes(QPainter& p, const Scale& s) const;
    void drawLine(QPainter& p, const Scale& s, const ChartLine& line, size_t index) const;
    void drawKey(QPainter& p, const Scale& s) const;

    Kind kind_;
    std::vector<ChartLine> lines_;
    int totalLaps_ = 1;
};

} // namespace velora
