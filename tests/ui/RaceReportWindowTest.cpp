// The race report window on a made-up race of twenty cars: the classification as a
// table that shows every car at once, the charts' tables, the names on the lap
// chart, what a screen reader is told and the close button.
#include "RaceReportWindow.h"
#include "Contrast.h"
#include "RaceChart.h"
#include "UiFixture.h"
#include "presentation/race/RaceReport.h"
#include "presentation/race/RaceReportScreen.h"
#include "presentation/screens/RaceReportControls.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace velora {
namespace {

// Six laps give the lap chart's table 2 + 6 = 8 columns (the name, the grid, then one per lap) and
// the times table one row per lap.
constexpr int kLaps = 6;
// Cars 15..19 retire, on these laps: two of them on the same lap.
constexpr int kRetiredOn[] = {2, 5, 3, 5, 1};

// Twenty cars in grid order, car n on row n + 1 throughout; the player's cars are 0
// and 1, car 1 stops on lap 3.
RaceRecord twentyCars() {
    RaceRecord r;
    r.start(0, kLaps);
    for (int n = 0; n < 20; ++n) {
        CarRecord c;
        c.car = n;
        c.driver = "ドライバー" + std::to_string(n);
        c.team = "TEAM" + std::to_string(n / 2);
        // Only cars 0 and 1 get a seat, 0 and 1, which makes them the player's; every other car
        // gets -1.
        c.seat = n < 2 ? n : -1;
        c.gridSlot = n + 1;
        // Times are in milliseconds, as the report shows them: 88000 is read back as "01:28:000".
        c.qualifyingTime = 85000 + n * 100;
        r.addCar(c);
    }
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int n = 0; n < 20; ++n) {
            LapEntry e;
            e.position = n + 1;
            // A car is out from its retirement lap to the end: car 15 has kRetiredOn[0] = 2, so it
            // runs lap 1 only and shows "1" lap and "2周 エンジン" in the classification.
            const bool out = n >= 15 && lap >= kRetiredOn[n - 15];
            if (out) {
                e.running = false;
                r.addLap(n, e);
                // Called on every lap the car is out, always with the same retirement lap.
                r.retire(n, kRetiredOn[n - 15], "エンジン");
                continue;
            }
            e.pitted = n == 1 && lap == 3;
            // Lap 1 is slower, each grid row adds 100 ms and the stop adds 27000: car 1 on lap 3
            // takes 88000 + 100 + 27000 = 115100, shown as "01:55:100 PIT"; car 15's only lap,
            // 95000 + 1500, is its best, "01:36:500".
            e.lapTime = (lap == 1 ? 95000 : 88000) + n * 100 + (e.pitted ? 27000 : 0);
            // After six laps car 0 has 534000 ms, shown as "00h08:54:000", and each car behind
            // trails by n × 1234, so car 5 is "+6.170".
            e.totalTime = lap * 89000 + n * 1234;
            e.gapToLeader = n * 1234;
            r.addLap(n, e);
        }
    // Every other car keeps 0 points, which is what the expected rows show.
    r.setPoints(0, 10);
    r.setPoints(1, 8);
    r.finish();
    return r;
}

// Sends only the key press, no release, and delivers it at once through sendEvent, so its effect
// can be checked on the next line.
void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &down);
}

struct ReportWindow : Fixture {
    RaceReportWindow& open() {
        // The record is set before the report opens so the report is built from it; the resize and
        // the processed events let the layout settle before anything is measured.
        game.raceRecord = twentyCars();
        openRaceReport(game);
        auto& w = static_cast<RaceReportWindow&>(windows.window(kRaceReportForm));
        w.resize(w.designSize());
        QCoreApplication::processEvents();
        return w;
    }
    // A missing cell reads "(none)", so the comparison fails instead of dereferencing null.
    std::string text(QTableWidget* t, int row, int column) {
        const QTableWidgetItem* item = t->item(row, column);
        return item ? item->text().toStdString() : "(none)";
    }
};

TEST_F(ReportWindow, ClassificationIsATableWithAColumnPerFieldFiguresFlushRight) {
    RaceReportWindow& w = open();
    QTableWidget* t = w.resultTable();
    ASSERT_EQ(t->rowCount(), 20);
    ASSERT_EQ(t->columnCount(), 8);
    const char* headings[] = {"順位",      "ドライバー", "チーム",       "周回",
                              "タイム/差", "ピット",     "ベストラップ", "ポイント"};
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(headings[c]);
        EXPECT_EQ(t->horizontalHeaderItem(c)->text().toStdString(), headings[c]);
        // Every column but the driver (1) and the team (2) holds figures.
        const bool figures = c != 1 && c != 2;
        EXPECT_EQ(bool(t->horizontalHeaderItem(c)->textAlignment() & Qt::AlignRight), figures);
        for (int r = 0; r < 20; ++r)
            EXPECT_EQ(bool(t->item(r, c)->textAlignment() & Qt::AlignRight), figures) << r;
    }
    // Rows as the player reads them: the winner, a car a stop behind, the retired.
    struct Row {
        int row;
        std::vector<std::string> cells;
    };
    // The retired cars follow the finishers, most laps first: cars 16 and 18, both out on lap 5,
    // keep their grid order; then cars 17, 15 and 19.
    const Row rows[] = {
        {0, {"1", "ドライバー0", "TEAM0", "6", "00h08:54:000", "0", "01:28:000", "10"}},
        {1, {"2", "ドライバー1", "TEAM0", "6", "+1.234", "1", "01:28:100", "8"}},
        {5, {"6", "ドライバー5", "TEAM2", "6", "+6.170", "0", "01:28:500", "0"}},
        {14, {"15", "ドライバー14", "TEAM7", "6", "+17.276", "0", "01:29:400", "0"}},
        {15, {"R", "ドライバー16", "TEAM8", "4", "5周 エンジン", "0", "01:29:600", "0"}},
        {16, {"R", "ドライバー18", "TEAM9", "4", "5周 エンジン", "0", "01:29:800", "0"}},
        {17, {"R", "ドライバー17", "TEAM8", "2", "3周 エンジン", "0", "01:29:700", "0"}},
        {18, {"R", "ドライバー15", "TEAM7", "1", "2周 エンジン", "0", "01:36:500", "0"}},
        {19, {"R", "ドライバー19", "TEAM9", "0", "1周 エンジン", "0", "-", "0"}},
    };
    for (const Row& row : rows)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(text(t, row.row, c), row.cells[size_t(c)]) << "row " << row.row;
    // The list behind it keeps its lines for the rules and the scripts.
    const auto& items = game.screens.raceReport.get(race_report::kResultList).items;
    ASSERT_EQ(items.size(), 20u);
    // Row 15 of the list is car 16, as in the table: 4 laps, out on lap 5, no stop, best lap 95000
    // - 7000 + 1600.
    EXPECT_EQ(items[15], "R  ドライバー16  TEAM8  4周  5周 エンジン  PIT 0  01:29:600  0P");
    EXPECT_FALSE(w.control(race_report::kResultList)->isVisible());
}

TEST_F(ReportWindow, AllTwentyRowsShowAtTheDesignSizeAndScaledDown) {
    RaceReportWindow& w = open();
    QTableWidget* t = w.resultTable();
    // Designed size; fitted into 1366×768; with a panel taking a strip; smaller still.
    const QSize sizes[] = {{1280, 800}, {1229, 768}, {1120, 700}, {1024, 640}};
    for (QSize size : sizes) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QCoreApplication::processEvents();
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->verticalScrollBar()->maximum(), 0) << "nothing left to scroll to";
        // Column 7 is the last, so a visible cell there means the whole row fits across the view.
        for (int r = 0; r < 20; ++r)
            EXPECT_TRUE(t->viewport()->rect().contains(t->visualRect(t->model()->index(r, 7))))
                << "row " << r;
        EXPECT_GE(QFontInfo(t->font()).pixelSize(), 10);
        // The columns together fit the view's width, so there is no sideways scrolling either.
        EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width());
        // Clear of the heading above it and inside the window.
        EXPECT_GE(t->geometry().top(), w.control(race_report::kResultHeading)->geometry().bottom());
        EXPECT_LE(t->geometry().bottom(), w.height());
    }
}

TEST_F(ReportWindow, TablesAreWorkedByTheKeyboard) {
    RaceReportWindow& w = open();
    QTableWidget* t = w.resultTable();
    EXPECT_TRUE(t->focusPolicy() & Qt::TabFocus);
    t->setFocus();
    t->setCurrentCell(0, 0);
    press(t, Qt::Key_Down);
    EXPECT_EQ(t->currentRow(), 1);
    press(t, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(t->currentRow(), 19);
    // PageUp from row 19 reaches row 0 because the whole table fits in one page.
    press(t, Qt::Key_PageUp);
    EXPECT_EQ(t->currentRow(), 0);

    // Each chart has its table one key away on its tab bar.
    struct Chart {
        const char* tabs;
        const char* table;
        int rows, columns;
        std::vector<std::tuple<int, int, std::string>> cells; // row, column, text
    };
    const Chart charts[] = {
        // Row 18 is car 15, out on lap 2 from 16th; the grid column first.
        {"ChartLapsTabs",
         "ChartLapsTable",
         20,
         2 + kLaps,
         {{18, 0, "ドライバー15"}, {18, 1, "16"}, {18, 2, "16"}, {18, 3, "R"}, {0, 7, "1"}}},
        // The player's two cars (one leads): the second stops on lap 3.
        {"ChartTimesTabs",
         "ChartTimesTable",
         kLaps,
         1 + 2,
         {{2, 0, "3"}, {2, 2, "01:55:100 PIT"}, {3, 1, "01:28:000"}}},
    };
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.tabs);
        auto* tabs = w.findChild<QTabWidget*>(QString::fromUtf8(c.tabs));
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(tabs->tabBar()->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(tabs->currentIndex(), 0) << "the drawing first";
        // Right on the tab bar moves from the drawing (index 0) to its table (index 1).
        press(tabs->tabBar(), Qt::Key_Right);
        ASSERT_EQ(tabs->currentIndex(), 1);
        auto* table = qobject_cast<QTableWidget*>(tabs->currentWidget());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->objectName().toStdString(), c.table);
        EXPECT_EQ(table->rowCount(), c.rows);
        EXPECT_EQ(table->columnCount(), c.columns);
        for (const auto& [row, column, cell] : c.cells)
            EXPECT_EQ(text(table, row, column), cell) << row << "," << column;
        EXPECT_TRUE(table->isVisible());
    }
}

TEST_F(ReportWindow, EveryControlSaysWhatItIsAndTheCloseButtonCloses) {
    RaceReportWindow& w = open();
    int reachable = 0;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // Only what Tab can reach and what would show with the window is counted.
        if (!c->isVisibleTo(&w) || !(c->focusPolicy() & Qt::TabFocus))
            continue;
        ++reachable;
        EXPECT_FALSE(c->accessibleName().isEmpty())
            << c->objectName().toStdString() << " (" << c->metaObject()->className() << ")";
    }
    EXPECT_GE(reachable, 4) << "the close button, two tab bars and the table at least";
    // Where the name is not what the control shows, a description says more.
    for (QWidget* c : std::initializer_list<QWidget*>{w.lapChart(), w.timeChart(), w.resultTable(),
                                                      w.closeButton()}) {
        EXPECT_FALSE(c->accessibleName().isEmpty());
        EXPECT_FALSE(c->accessibleDescription().isEmpty());
    }
    QPushButton* close = w.closeButton();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->text().toStdString(), "閉じる");
    EXPECT_EQ(close->accessibleName().toStdString(), "閉じる");
    close->click();
    // The click alone must unload the form; no question is answered.
    EXPECT_FALSE(game.isLoaded(kRaceReportForm));
}

// How far a pixel is from every mix of the ground and the name's colour: text
// smoothing gives mixes, a line drawn over the name gives anything else.
int offTheMix(QRgb pixel, QColor ground, QColor text) {
    // d runs from the ground colour to the text colour, p from the ground to the pixel; t is p's
    // projection onto d, clamped to the segment between the two colours.
    const int d[] = {text.red() - ground.red(), text.green() - ground.green(),
                     text.blue() - ground.blue()};
    const int p[] = {qRed(pixel) - ground.red(), qGreen(pixel) - ground.green(),
                     qBlue(pixel) - ground.blue()};
    // The floor of 1.0 keeps the division defined when the text and ground colours are equal.
    const double lengthSquared = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = std::clamp(
        (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / std::max(lengthSquared, 1.0), 0.0, 1.0);
    int worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, int(std::lround(std::abs(p[i] - t * d[i]))));
    return worst;
}

TEST_F(ReportWindow, LapChartNamesStandInTheirMarginsOnTopAndReadWell) {
    RaceReportWindow& w = open();
    RaceChart* chart = w.lapChart();
    const std::vector<RaceChart::NameLabel> labels = chart->nameLabels();
    // 20 labels at the grid plus one at the end for each of the 15 cars still running.
    ASSERT_EQ(labels.size(), 20u + 15u) << "every car at the grid, the runners at the end";
    const QRectF plot = chart->plotArea();
    const QImage picture = chart->grab().toImage();
    const double ratio = picture.devicePixelRatio();
    for (size_t i = 0; i < labels.size(); ++i) {
        const RaceChart::NameLabel& label = labels[i];
        SCOPED_TRACE(label.text.toStdString() + (label.box.left() > plot.left() ? " right" : ""));
        EXPECT_FALSE(label.box.intersects(plot)) << "no line reaches into a name's margin";
        EXPECT_TRUE(QRectF(chart->rect()).contains(label.box));
        // The mask drops alpha so only the colours' RGB is compared.
        EXPECT_GE(
            contrastRatio(label.color.rgb() & 0xFFFFFFu, RaceChart::background().rgb() & 0xFFFFFFu),
            kReadableContrast);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(label.box.adjusted(0, 0.01, 0, -0.01).intersects(labels[j].box))
                << "over " << labels[j].text.toStdString();
        // Drawn last: inside its box only the name on the ground, no line over it.
        const QRect box = QRectF(label.box.topLeft() * ratio, label.box.size() * ratio)
                              .toAlignedRect()
                              .adjusted(1, 1, -1, -1);
        int worst = 0, textPixels = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                worst = std::max(worst, offTheMix(pixel, RaceChart::background(), label.color));
                // Counts pixels that differ from the ground, so an empty box fails even though
                // every pixel is a clean mix.
                textPixels += (pixel & 0xFFFFFFu) != (RaceChart::background().rgb() & 0xFFFFFFu);
            }
        EXPECT_LE(worst, 24);
        EXPECT_GT(textPixels, 10) << "the name is drawn";
    }
}

// The strongest contrast of a drawn text's pixels on what is behind them, in each
// of the given areas of a widget drawn with and without its texts (the text drawn
// unsmoothed, so its pixels have the text's own colour).
std::vector<double> textContrast(QWidget* w, const std::vector<QRect>& areas,
                                 const std::function<void(bool)>& showTexts) {
    // Grabbed once without the texts and once with them; pixels that differ between the two are
    // the text's, and the pixel at the same place in the first grab is what lies behind it. The
    // texts are left shown afterwards.
    showTexts(false);
    const QImage without = w->grab().toImage();
    showTexts(true);
    const QImage with = w->grab().toImage();
    const double ratio = with.devicePixelRatio();
    std::vector<double> contrast;
    for (const QRect& area : areas) {
        const QRect pixels =
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
            with.rect();
        // 1.0 is the ratio of a colour on itself: an area with no changed pixel keeps it and fails
        // any readable threshold.
        double best = 1.0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    best = std::max(best, contrastRatio(with.pixel(x, y) & 0xFFFFFFu,
                                                        without.pixel(x, y) & 0xFFFFFFu));
        contrast.push_back(best);
    }
    return contrast;
}

TEST_F(ReportWindow, EveryCellAndHeadingOfTheClassificationReadsWell) {
    RaceReportWindow& w = open();
    QTableWidget* t = w.resultTable();
    t->setCurrentCell(3, 0); // a chosen row reads as well as the others
    QFont sharp = t->font();
    sharp.setStyleStrategy(QFont::NoAntialias);
    // Header and cells are both drawn unsmoothed, so their text pixels carry the text colour
    // itself.
    t->setFont(sharp);
    t->horizontalHeader()->setFont(sharp);
    std::vector<QString> texts, headings;
    // The texts are kept, in row-major order (r × columns + c), so the lambdas can blank and
    // restore them.
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            texts.push_back(t->item(r, c)->text());
    for (int c = 0; c < t->columnCount(); ++c)
        headings.push_back(t->horizontalHeaderItem(c)->text());
    auto cells = [&](bool shown) {
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                t->item(r, c)->setText(shown ? texts[size_t(r * t->columnCount() + c)] : "");
    };
    auto heads = [&](bool shown) {
        for (int c = 0; c < t->columnCount(); ++c)
            t->horizontalHeaderItem(c)->setText(shown ? headings[size_t(c)] : "");
    };
    std::vector<QRect> cellAreas, headingAreas;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (!texts[size_t(r * t->columnCount() + c)].isEmpty())
                cellAreas.push_back(t->visualRect(t->model()->index(r, c)));
    QHeaderView* header = t->horizontalHeader();
    for (int c = 0; c < t->columnCount(); ++c)
        headingAreas.push_back(
            QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height()));
    // The viewport is grabbed because visualRect gives cell areas in viewport coordinates.
    const std::vector<double> inCells = textContrast(t->viewport(), cellAreas, cells);
    for (size_t i = 0; i < inCells.size(); ++i)
        EXPECT_GE(inCells[i], kReadableContrast) << "cell " << i;
    const std::vector<double> inHeadings = textContrast(header, headingAreas, heads);
    for (size_t i = 0; i < inHeadings.size(); ++i)
        EXPECT_GE(inHeadings[i], kReadableContrast) << headings[i].toStdString();
}

} // namespace
} // namespace velora
