#include "RaceReportWindow.h"

#include "RaceChart.h"
#include "presentation/race/RaceReport.h"
#include "presentation/screens/RaceReportControls.h"

#include <QVBoxLayout>

namespace velora {
namespace {

using L = Look;

// Designed for 1280×800: the two charts side by side, the classification below.
constexpr Placement kPlacements[] = {
    {race_report::kTitle, {16, 8, 1248, 34}, L::Title},
    {race_report::kLapChartHeading, {16, 48, 760, 24}},
    {race_report::kLapChart, {16, 72, 760, 420}},
    {race_report::kTimeChartHeading, {792, 48, 472, 24}},
    {race_report::kTimeChart, {792, 72, 472, 420}},
    {race_report::kResultHeading, {16, 500, 1248, 24}},
    {race_report::kResultList, {16, 526, 1248, 264}},
};

RaceChart* chartIn(QWidget* frame, RaceChart::Kind kind) {
    auto* chart = new RaceChart(kind, frame);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(chart);
    return chart;
}

// The drawing inside a chart's frame: the frame's name and "Drawing".
QString drawingName(ControlName chart) {
    return QString::fromUtf8(chart.id.data(), static_cast<qsizetype>(chart.id.size())) +
           QStringLiteral("Drawing");
}

} // namespace

const WindowLayout& RaceReportWindow::layout() {
    static const WindowLayout layout{{1280, 800}, kPlacements, {}, {640, 400}};
    return layout;
}

RaceReportWindow::RaceReportWindow(Game& game)
    : FormWindow(game, game.screens.raceReport, layout()), game_(game) {
    lapChart_ = chartIn(control(race_report::kLapChart), RaceChart::Kind::Positions);
    lapChart_->setObjectName(drawingName(race_report::kLapChart));
    timeChart_ = chartIn(control(race_report::kTimeChart), RaceChart::Kind::LapTimes);
    timeChart_->setObjectName(drawingName(race_report::kTimeChart));
    game.screens.raceReport.addObserver(
        [this](const ScreenModel& m, const std::string& control, Change change) {
            // The list is filled line by line: draw once it is whole.
            if (control == race_report::kResultList.str() && change == Change::Items &&
                m.get(race_report::kResultList).items.size() == game_.raceRecord.cars().size())
                refreshCharts();
        });
    refreshCharts();
}

void RaceReportWindow::refreshCharts() {
    RaceReportModel report = buildRaceReport(game_.raceRecord);
    lapChart_->setLines(std::move(report.lapChart), report.totalLaps);
    timeChart_->setLines(std::move(report.timeChart), report.totalLaps);
}

} // namespace velora
