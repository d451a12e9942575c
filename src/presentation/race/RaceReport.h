#pragma once
// The race report as the window shows it, built from the race record: the lap
// chart (position against lap for every car), the lap-time chart (the player's two
// drivers and the winner, or the leader while the race runs) and the classification.
// Everything the charts draw is here, so it is checked without drawing.
#include "engine/race/RaceRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velora {

struct ChartPoint {
    int lap = 0;         // 0 is the grid
    double value = 0;    // position (1 at the top) or lap time in seconds
    int32_t lapTime = 0; // ms; 0 on the grid
};

struct ChartLine {
    int car = 0;
    std::string driver;
    int seat = -1; // the player's first (0) or second (1) driver; -1 for the others
    std::vector<ChartPoint> points;
    std::vector<int> pitLaps; // a marker on the line at each
    int retiredLap = 0;       // a cross where the line ends; 0 when it runs on
    int fastestLap = 0;       // the lap-time chart marks each line's best lap
};

struct ResultRow {
    std::string position; // "1".."20", or "R" for a retired car
    std::string driver;
    std::string team;
    int laps = 0;
    std::string timeOrGap; // the winner's total, the others' gap, or the retirement
    int pitStops = 0;
    std::string bestLap;
    int points = 0;

    // The row as one line of the classification list.
    std::string line() const;
    // The row as the classification table's cells, one per column.
    std::vector<std::string> cells() const;
};

// A column of a table the report shows: its heading, and whether it holds figures
// (set flush right, so the digits line up).
struct ReportColumn {
    std::string heading;
    bool figures = false;
};

// The classification table's columns, in the order of ResultRow::cells().
const std::vector<ReportColumn>& classificationColumns();

// A chart's numbers as a table, for reading them rather than seeing them.
struct ReportTable {
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows;
};

struct RaceReportModel {
    int lapsRun = 0; // laps every car has finished
    int totalLaps = 0;
    std::vector<ChartLine> lapChart;
    std::vector<ChartLine> timeChart;
    std::vector<ResultRow> classification; // in finishing order
};

// The classification in finishing order; the retired cars after the rest, the
// longest-running first (cars out on the same lap keep the board's order).
RaceReportModel buildRaceReport(const RaceRecord& record);

// The lap chart as a table: a row per car in the chart's order, its grid slot and
// its position after each lap ("R" on the lap it retired).
ReportTable lapChartTable(const RaceReportModel& report);
// The lap-time chart as a table: a row per lap, a column per driver, stops marked.
ReportTable lapTimeTable(const RaceReportModel& report);

// The lap-time chart's vertical range in seconds, whole seconds. It is set by the
// racing laps only: the standing start's first lap and the laps with a stop are
// left out, and so is any lap far slower than the typical one (a spin, a slow
// puncture), so those few cannot squash the rest into a thin band. What falls
// outside is drawn clipped at the edge.
struct LapTimeRange {
    double fastest = 60;  // the bottom edge
    double slowest = 120; // the top edge
    bool contains(double seconds) const { return seconds >= fastest && seconds <= slowest; }
};
LapTimeRange lapTimeRange(const std::vector<ChartLine>& lines);

// How one chart line is told apart without its colour: a dash pattern and a marker,
// each pair used once among up to 20 lines, and a colour of the Okabe–Ito set that
// colour-blind players tell apart.
enum class Dash { Solid, Dashed, Dotted, DashDot, DashDotDot };
enum class Marker { None, Circle, Square, Triangle };
struct LineStyle {
    uint32_t rgb = 0; // 0xRRGGBB
    Dash dash = Dash::Solid;
    Marker marker = Marker::None;
};
inline constexpr int kDistinctLineStyles = 20;
// The style of the index-th line (the lap chart numbers its lines by car, so a car
// keeps its look as places change).
LineStyle lineStyle(int index);

// Texts of the report window beyond its controls: the close button (the window's own,
// as its close box: the game's rules know nothing of it), the tabs that switch each
// chart between drawing and table, and what assistive technology reads out.
namespace report_words {
inline constexpr const char* kClose = "閉じる";
inline constexpr const char* kChartTab = "グラフ";
inline constexpr const char* kTableTab = "表";
inline constexpr const char* kLapChartName = "順位の推移";
inline constexpr const char* kLapChartDescription =
    "各車の周回ごとの順位のグラフ。同じ数値は「表」タブで読めます";
inline constexpr const char* kLapTableName = "順位の推移の表";
inline constexpr const char* kLapTableDescription = "行が車、列が周回、値が順位";
inline constexpr const char* kTimeChartName = "ラップタイム";
inline constexpr const char* kTimeChartDescription =
    "自チームのドライバーと首位のラップタイムのグラフ。同じ数値は「表」タブで読めます";
inline constexpr const char* kTimeTableName = "ラップタイムの表";
inline constexpr const char* kTimeTableDescription = "行が周回、列がドライバー、値がラップタイム";
inline constexpr const char* kResultTableName = "レース結果";
inline constexpr const char* kResultTableDescription = "順位ごとに一行、各列は見出しのとおり";
inline constexpr const char* kTabsDescription = "グラフと表を切り替えます";
inline constexpr const char* kCloseDescription = "レースレポートを閉じます";
} // namespace report_words

} // namespace velora
