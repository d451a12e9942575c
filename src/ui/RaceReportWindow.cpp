/*
 * Builds the race report window from a 1280×800 design: two charts, each with a table on a second
 * tab, a classification table, and a close button, all scaled with the window. refreshReport turns
 * the game's race record into a report model and pushes it into the three tables and both charts.
 * An observer on the report screen's model calls it again once the result list holds one item per
 * car. The classification table and the close button are children of the window, outside the
 * placement list, so every resize repositions them after FormWindow has placed the other controls.
 */
#include "RaceReportWindow.h"

#include "ControlWidgets.h"
#include "RaceChart.h"
#include "presentation/race/RaceReport.h"
#include "presentation/screens/RaceReportControls.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velora {
namespace {

using L = Look;

// The close button beside the title.
constexpr QRect kClosePlace{1140, 6, 124, 36};

// Designed for 1280×800: the two charts side by side, the classification below with
// room for all twenty cars, the close button beside the title.
constexpr Placement kPlacements[] = {
    {race_report::kTitle, {16, 8, 1100, 34}, L::Title},
    {race_report::kLapChartHeading, {16, 46, 760, 24}},
    {race_report::kLapChart, {16, 70, 760, 318}},
    {race_report::kTimeChartHeading, {792, 46, 472, 24}},
    {race_report::kTimeChart, {792, 70, 472, 318}},
    {race_report::kResultHeading, {16, 394, 1248, 24}},
    // The list stays for the rules; the table stands in its place.
    {race_report::kResultList, {16, 420, 1248, 372}, L::Hidden},
};

// The text is read as UTF-8, so the Japanese word constants reach Qt intact.
QString qs(const char* text) {
    return QString::fromUtf8(text);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Figures in a face whose digits and points are clear at any size, the Japanese
// names in the game's own.
QFont tableFont(const QFont& base) {
    QFont f = base;
    // Qt tries these families in order, so the figures take the first face and the Japanese names
    // the second.
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    return f;
}

QTableWidget* newTable(QWidget* parent, const char* name, const char* description) {
    auto* table = new QTableWidget(parent);
    // The tables are read-only, and a click selects one whole row at a time.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab moves on to the next control
    table->setFocusPolicy(Qt::StrongFocus);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->setFont(tableFont(table->font()));
    table->setAccessibleName(qs(name));
    table->setAccessibleDescription(qs(description));
    return table;
}

void fill(QTableWidget* table, const ReportTable& data) {
    // clear() drops every item and heading, so a second fill never keeps cells from the first.
    table->clear();
    table->setColumnCount(static_cast<int>(data.columns.size()));
    table->setRowCount(static_cast<int>(data.rows.size()));
    for (size_t c = 0; c < data.columns.size(); ++c) {
        auto* heading = new QTableWidgetItem(qs(data.columns[c].heading));
        // Columns of figures are right-aligned so their digits line up, and the cells below follow
        // their heading.
        heading->setTextAlignment(Qt::AlignVCenter |
                                  (data.columns[c].figures ? Qt::AlignRight : Qt::AlignLeft));
        table->setHorizontalHeaderItem(static_cast<int>(c), heading);
    }
    for (size_t r = 0; r < data.rows.size(); ++r)
        for (size_t c = 0; c < data.rows[r].size() && c < data.columns.size(); ++c) {
            auto* item = new QTableWidgetItem(qs(data.rows[r][c]));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (data.columns[c].figures ? Qt::AlignRight : Qt::AlignLeft));
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
}

// A chart and its table as two tabs inside the chart's frame.
RaceChart* chartIn(QWidget* frame, RaceChart::Kind kind, QTableWidget*& table,
                   const char* chartName, const char* chartDescription, const char* tableName,
                   const char* tableDescription) {
    auto* tabs = new QTabWidget(frame);
    // Every name is built from the frame's name, so a frame called "X" holds "XTabs", "XDrawing"
    // and "XTable".
    tabs->setObjectName(frame->objectName() + QStringLiteral("Tabs"));
    // Tabs sit at the bottom so the chart's heading above stays next to the drawing.
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    tabs->setAccessibleName(qs(chartName));
    tabs->setAccessibleDescription(qs(report_words::kTabsDescription));
    tabs->tabBar()->setAccessibleName(qs(chartName));
    tabs->tabBar()->setAccessibleDescription(qs(report_words::kTabsDescription));
    tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    auto* chart = new RaceChart(kind, tabs);
    chart->setObjectName(frame->objectName() + QStringLiteral("Drawing"));
    chart->setAccessibleName(qs(chartName));
    chart->setAccessibleDescription(qs(chartDescription));
    // The table goes back through the reference parameter, and the chart is the return value.
    table = newTable(tabs, tableName, tableDescription);
    table->setObjectName(frame->objectName() + QStringLiteral("Table"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabs->addTab(chart, qs(report_words::kChartTab));
    tabs->addTab(table, qs(report_words::kTableTab));
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(tabs);
    return chart;
}

} // namespace

const WindowLayout& RaceReportWindow::layout() {
    // The layout is built once and shared by every window of this kind.
    static const WindowLayout layout{{1280, 800}, kPlacements, {}, {640, 400}};
    return layout;
}

RaceReportWindow::RaceReportWindow(Game& game)
    : FormWindow(game, game.screens.raceReport, layout()), game_(game) {
    // chartIn writes the new table straight into lapTable_ through the reference.
    lapChart_ = chartIn(control(race_report::kLapChart), RaceChart::Kind::Positions, lapTable_,
                        report_words::kLapChartName, report_words::kLapChartDescription,
                        report_words::kLapTableName, report_words::kLapTableDescription);
    timeChart_ = chartIn(control(race_report::kTimeChart), RaceChart::Kind::LapTimes, timeTable_,
                         report_words::kTimeChartName, report_words::kTimeChartDescription,
                         report_words::kTimeTableName, report_words::kTimeTableDescription);
    // This table is a child of the window and not of any placed control, so placeResultTable must
    // position it by hand.
    resultTable_ =
        newTable(this, report_words::kResultTableName, report_words::kResultTableDescription);
    resultTable_->setObjectName(QStringLiteral("TableResult"));
    // Scrolling by whole rows and a stretched header with no horizontal bar keep every column
    // inside the table's width.
    resultTable_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    resultTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    resultTable_->horizontalHeader()->setHighlightSections(false);

    // The close button does what the close box does; its name is its text, and the
    // description says what it closes.
    close_ = new QPushButton(qs(report_words::kClose), this);
    close_->setObjectName(QStringLiteral("CommandClose"));
    close_->setAccessibleName(qs(report_words::kClose));
    close_->setAccessibleDescription(qs(report_words::kCloseDescription));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    if (QWidget* list = control(race_report::kResultList))
        list->setAccessibleName(qs(report_words::kResultTableName));

    game.screens.raceReport.addObserver(
        [this](const ScreenModel& m, const std::string& control, Change change) {
            // The list is filled line by line: build once it is whole.
            if (control == race_report::kResultList.str() && change == Change::Items &&
                m.get(race_report::kResultList).items.size() == game_.raceRecord.cars().size())
                refreshReport();
        });
    // refreshReport already places the table, but the close button still has to be placed here.
    refreshReport();
    placeResultTable();
    placeCloseButton();
}

void RaceReportWindow::refreshReport() {
    RaceReportModel report = buildRaceReport(game_.raceRecord);
    // The tables are filled from report before its chart lines are moved out of it below.
    fill(lapTable_, lapChartTable(report));
    fill(timeTable_, lapTimeTable(report));
    ReportTable result;
    result.columns = classificationColumns();
    for (const ResultRow& row : report.classification)
        result.rows.push_back(row.cells());
    fill(resultTable_, result);
    lapChart_->setLines(std::move(report.lapChart), report.totalLaps);
    timeChart_->setLines(std::move(report.timeChart), report.totalLaps);
    // The fill may change the row count, so the row heights are applied again.
    placeResultTable();
}

void RaceReportWindow::resizeEvent(QResizeEvent* event) {
    // The base class runs first so that the list's geometry is current before the table copies it.
    FormWindow::resizeEvent(event); // the controls placed and their type scaled
    placeResultTable();
    placeCloseButton();
}

// Scaled with the window as the controls are.
void RaceReportWindow::placeCloseButton() {
    // Until the button exists there is nothing to place.
    if (!close_)
        return;
    // At 640×400 both factors are 0.5, so the button lands at (570, 3) with a size of 62×18.
    const double sx = double(width()) / designSize().width();
    const double sy = double(height()) / designSize().height();
    close_->setGeometry(int(kClosePlace.x() * sx), int(kClosePlace.y() * sy),
                        int(kClosePlace.width() * sx), int(kClosePlace.height() * sy));
    // Scaling the font by the smaller factor keeps the text inside the button in both directions.
    scaleFont(close_, Look::Plain, std::min(sx, sy));
}

// The table where the list would be, its rows sized so all twenty cars show at once
// at any size the window is scaled to.
void RaceReportWindow::placeResultTable() {
    if (!resultTable_)
        return;
    resultTable_->setGeometry(control(race_report::kResultList)->geometry());
    const int inside = resultTable_->height() - 2 * resultTable_->frameWidth();
    // With twenty cars and 357 pixels inside, row = 357 / 21 = 17.
    const int row = std::max(8, inside / (kCars + 1)); // the heading is a row too
    QFont f = resultTable_->font();
    // The font starts at three quarters of a row within 7 to 18 pixels, giving 12 for a 17-pixel
    // row. It then shrinks until its height plus 2 fits the row.
    int pixels = std::clamp(row * 3 / 4, 7, 18);
    f.setPixelSize(pixels);
    while (pixels > 7 && QFontMetrics(f).height() + 2 > row)
        f.setPixelSize(--pixels);
    resultTable_->setFont(f);
    resultTable_->horizontalHeader()->setFont(f);
    QHeaderView* rows = resultTable_->verticalHeader();
    // A minimum of 1 lets rows smaller than the header's default minimum be set.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(row);
    // Each row that already exists is also set to the new height.
    for (int r = 0; r < resultTable_->rowCount(); ++r)
        rows->resizeSection(r, row);
    // The header takes what the rows leave over, but never less than one row; in the example that
    // is 357 − 20 × 17 = 17.
    resultTable_->horizontalHeader()->setFixedHeight(std::max(row, inside - kCars * row));
    // The table is raised so that it sits above the hidden list it covers.
    resultTable_->raise();
}

} // namespace velora
