// The race report's lines, markers and rows for a small fixed record: three cars,
// four laps; B stops on lap 2 and C retires on lap 3.
#include "presentation/race/RaceReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velora::test {
namespace {

// Builds a car with no laps. The team is "T" plus the car number, and the qualifying time rises
// with the grid slot, so the grid also orders the times. Seat 0 or 1 marks a player car and -1 a
// rival.
CarRecord car(int number, const char* driver, int seat, int grid) {
    CarRecord c;
    c.car = number;
    c.driver = driver;
    c.team = "T" + std::to_string(number);
    c.seat = seat;
    c.gridSlot = grid;
    c.qualifyingTime = 80000 + grid;
    return c;
}

// One running lap, with its position, lap time, running total and gap to the leader; the times are
// in milliseconds.
LapEntry lap(int position, int32_t lapTime, int32_t total, int32_t gap, bool pitted = false) {
    LapEntry e;
    e.position = position;
    e.lapTime = lapTime;
    e.totalTime = total;
    e.gapToLeader = gap;
    e.pitted = pitted;
    return e;
}

// A lap for a car that no longer runs: it keeps its place and sets nothing else.
LapEntry out(int position) {
    LapEntry e;
    e.position = position;
    e.running = false;
    return e;
}

// Four laps. Laps are added one lap at a time, for all three cars each time, in the order of car
// numbers 4, 0 and 1.
RaceRecord smallRace() {
    RaceRecord r;
    r.start(0, 4);
    r.addCar(car(4, "A", -1, 1));
    r.addCar(car(0, "B", 0, 2));
    r.addCar(car(1, "C", 1, 3));
    r.addLap(4, lap(1, 90000, 90000, 0));
    r.addLap(0, lap(2, 90500, 91000, 1000));
    r.addLap(1, lap(3, 90800, 92300, 2300));
    r.addLap(4, lap(1, 89000, 179000, 0));
    // B's stop lap takes 116000, so its total of 207000 is 28000 behind A's 179000 and it falls to
    // third.
    r.addLap(0, lap(3, 116000, 207000, 28000, true));
    r.addLap(1, lap(2, 89500, 181800, 2800));
    r.addLap(4, lap(1, 89500, 268500, 0));
    r.addLap(0, lap(2, 88000, 295000, 26500));
    // C's lap 3 is already an out entry, and its retirement is recorded on lap 3 with the cause.
    r.addLap(1, out(3));
    r.retire(1, 3, "エンジン");
    r.addLap(4, lap(1, 89200, 357700, 0));
    // B finishes 383500 − 357700 = 25800 behind A.
    r.addLap(0, lap(2, 88500, 383500, 25800));
    r.addLap(1, out(3));
    // C gets no points set and so shows 0.
    r.setPoints(4, 10);
    r.setPoints(0, 8);
    r.finish();
    return r;
}

TEST(RaceReport, LapChartHasEveryCarFromTheGridWithStopsAndTheRetirement) {
    // The chart's lap 0 point is the grid slot. B's points run from grid 2, then 2, 3 on its stop
    // lap, 2 and 2.
    const RaceReportModel m = buildRaceReport(smallRace());
    EXPECT_EQ(m.totalLaps, 4);
    EXPECT_EQ(m.lapsRun, 4);
    ASSERT_EQ(m.lapChart.size(), 3u);
    const ChartLine& b = m.lapChart[1];
    EXPECT_EQ(b.driver, "B");
    EXPECT_EQ(b.seat, 0);
    std::vector<std::pair<int, double>> points;
    for (const ChartPoint& p : b.points)
        points.emplace_back(p.lap, p.value);
    EXPECT_EQ(points,
              (std::vector<std::pair<int, double>>{{0, 2}, {1, 2}, {2, 3}, {3, 2}, {4, 2}}));
    EXPECT_EQ(b.pitLaps, std::vector<int>{2});
    EXPECT_EQ(b.retiredLap, 0);
    // C's line ends on the last lap it ran, with the cross there.
    const ChartLine& c = m.lapChart[2];
    EXPECT_EQ(c.driver, "C");
    EXPECT_EQ(c.retiredLap, 3);
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(c.points.back().lap, 2);
    EXPECT_EQ(c.points.back().value, 2);
    EXPECT_TRUE(c.pitLaps.empty());
}

TEST(RaceReport, LapTimeChartShowsThePlayersCarsAndTheWinnerWithBestLaps) {
    // The winner A comes first, then the player's cars B and C in seat order.
    const RaceReportModel m = buildRaceReport(smallRace());
    ASSERT_EQ(m.timeChart.size(), 3u);
    EXPECT_EQ(m.timeChart[0].driver, "A");
    // Fastest laps come from the lap times: A's 89000 on lap 2, B's 88000 on lap 3 and C's 89500
    // on lap 2.
    EXPECT_EQ(m.timeChart[0].fastestLap, 2);
    EXPECT_EQ(m.timeChart[1].driver, "B");
    EXPECT_EQ(m.timeChart[1].fastestLap, 3);
    EXPECT_EQ(m.timeChart[1].pitLaps, std::vector<int>{2});
    // Values are seconds for drawing, while lapTime keeps the milliseconds.
    EXPECT_DOUBLE_EQ(m.timeChart[1].points[1].value, 116.0);
    EXPECT_EQ(m.timeChart[1].points[1].lapTime, 116000);
    // C has points only for the two laps it completed.
    EXPECT_EQ(m.timeChart[2].points.size(), 2u);
    EXPECT_EQ(m.timeChart[2].fastestLap, 2);
}

TEST(RaceReport, ClassificationInFinishingOrderAsTheBoardShowedIt) {
    const RaceReportModel m = buildRaceReport(smallRace());
    ASSERT_EQ(m.classification.size(), 3u);
    const ResultRow& a = m.classification[0];
    EXPECT_EQ(a.position, "1");
    EXPECT_EQ(a.laps, 4);
    // A's total of 357700 ms is written as hours, minutes, seconds and milliseconds, and its best
    // lap is 89000.
    EXPECT_EQ(a.timeOrGap, "00h05:57:700");
    EXPECT_EQ(a.bestLap, "01:29:000");
    EXPECT_EQ(a.points, 10);
    const ResultRow& b = m.classification[1];
    EXPECT_EQ(b.position, "2");
    // Finishers behind the winner show their gap rather than a total.
    EXPECT_EQ(b.timeOrGap, "+25.800");
    EXPECT_EQ(b.pitStops, 1);
    EXPECT_EQ(b.points, 8);
    EXPECT_EQ(b.line(), "2  B  T0  4周  +25.800  PIT 1  01:28:000  8P");
    const ResultRow& c = m.classification[2];
    // A retired car shows R, the laps it completed, and its retirement lap followed by the cause.
    EXPECT_EQ(c.position, "R");
    EXPECT_EQ(c.laps, 2);
    EXPECT_EQ(c.timeOrGap, "3周 エンジン");
    EXPECT_EQ(c.points, 0);
}

TEST(RaceReport, MidLapItStopsAtTheLastLapEveryCarFinished) {
    RaceRecord r = smallRace();
    // A copy of the cars without laps, stops or retirement, so the live record holds only the laps
    // added here.
    RaceRecord live;
    live.start(0, 4);
    for (const CarRecord& c : r.cars()) {
        CarRecord bare = c;
        bare.laps.clear();
        bare.stops = 0;
        bare.retiredLap = 0;
        live.addCar(bare);
    }
    // Laps 1 and 2 whole, lap 3 presented for the leader only.
    for (int n = 0; n < 2; ++n)
        for (const CarRecord& c : r.cars())
            live.addLap(c.car, c.laps[size_t(n)]);
    // A's third lap alone does not count: lapsRun is the last lap every car has finished.
    live.addLap(4, r.car(4).laps[2]);
    const RaceReportModel m = buildRaceReport(live);
    EXPECT_EQ(m.lapsRun, 2);
    ASSERT_EQ(m.classification.size(), 3u);
    // At lap 2, C's 181800 is ahead of B's 207000, so C is second and B is third with its one
    // stop.
    EXPECT_EQ(m.classification[1].driver, "C");
    EXPECT_EQ(m.classification[1].position, "2");
    EXPECT_EQ(m.classification[2].pitStops, 1);
    EXPECT_EQ(m.lapChart[0].points.size(), 3u) << "the grid and two laps";
}

TEST(RaceReport, BeforeTheFirstLapTheGridIsTheClassification) {
    RaceRecord r;
    r.start(0, 4);
    // A starts second and B first, and no laps are added.
    r.addCar(car(4, "A", -1, 2));
    r.addCar(car(0, "B", 0, 1));
    const RaceReportModel m = buildRaceReport(r);
    ASSERT_EQ(m.classification.size(), 2u);
    // With no laps, the grid order stands as the classification, and there is no best lap yet.
    EXPECT_EQ(m.classification[0].driver, "B");
    EXPECT_EQ(m.classification[0].bestLap, "-");
    EXPECT_EQ(m.lapChart[0].points.size(), 1u);
    ASSERT_EQ(m.timeChart.size(), 1u) << "no leader's lap times yet: the player's car only";
    EXPECT_TRUE(m.timeChart[0].points.empty());
    // A record with no cars classifies nothing.
    EXPECT_TRUE(buildRaceReport(RaceRecord{}).classification.empty());
}

// Five cars over three laps: A runs on; the board keeps the four retired cars below
// it by car number, whatever lap each stopped on.
RaceRecord manyRetirements() {
    // Three laps. A runs each one in first place at 90000 per lap.
    RaceRecord r;
    r.start(0, 3);
    const char* names[] = {"B", "C", "D", "E"};
    // B completes no laps, C two, D one and E two.
    const int lastRunningLap[] = {0, 2, 1, 2}; // laps completed by cars 0..3
    r.addCar(car(4, "A", -1, 1));
    for (int n = 0; n < 4; ++n)
        r.addCar(car(n, names[n], -1, n + 2));
    for (int lapNo = 1; lapNo <= 3; ++lapNo) {
        r.addLap(4, lap(1, 90000, 90000 * lapNo, 0));
        // On every lap after its last running one, a car gets an out entry and retire is called
        // again, always with lastRunningLap + 1.
        for (int n = 0; n < 4; ++n) {
            if (lapNo <= lastRunningLap[n]) {
                r.addLap(n, lap(n + 2, 91000, 91000 * lapNo, 1000 * lapNo));
                continue;
            }
            r.addLap(n, out(n + 2));
            r.retire(n, lastRunningLap[n] + 1, "エンジン");
        }
    }
    r.finish();
    return r;
}

TEST(RaceReport, RetiredCarsFollowTheRestByLapsRunTiesInTheBoardsOrder) {
    const RaceReportModel m = buildRaceReport(manyRetirements());
    std::vector<std::string> order, chartOrder;
    // Each entry joins driver, position and laps run. "A:13" is position 1 after 3 laps, and
    // "C:R2" is retired after 2 laps.
    for (const ResultRow& row : m.classification)
        order.push_back(row.driver + ":" + row.position + std::to_string(row.laps));
    for (const ChartLine& line : m.lapChart)
        chartOrder.push_back(line.driver);
    // C and E both ran two laps: C is first on the board, so first here.
    EXPECT_EQ(order, (std::vector<std::string>{"A:13", "C:R2", "E:R2", "D:R1", "B:R0"}));
    // The lap chart's lines follow the same order.
    EXPECT_EQ(chartOrder, (std::vector<std::string>{"A", "C", "E", "D", "B"}));
}

TEST(RaceReport, RowCellsMatchTheColumnsAndFiguresStandRight) {
    const RaceReportModel m = buildRaceReport(smallRace());
    // Each column has a heading and a flag for figures, marking the columns whose cells stand to
    // the right.
    const std::vector<ReportColumn>& columns = classificationColumns();
    std::vector<std::string> headings;
    std::vector<bool> figures;
    for (const ReportColumn& c : columns) {
        headings.push_back(c.heading);
        figures.push_back(c.figures);
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"順位", "ドライバー", "チーム", "周回", "タイム/差",
                                        "ピット", "ベストラップ", "ポイント"}));
    EXPECT_EQ(figures, (std::vector<bool>{true, false, false, true, true, true, true, true}));
    // Cells are the row's fields as plain text in column order. The laps and pits cells hold just
    // the counts, while line() adds the units.
    EXPECT_EQ(m.classification[1].cells(),
              (std::vector<std::string>{"2", "B", "T0", "4", "+25.800", "1", "01:28:000", "8"}));
    // C's best lap is its 89500 on lap 2, and its pit cell is 0.
    EXPECT_EQ(
        m.classification[2].cells(),
        (std::vector<std::string>{"R", "C", "T1", "2", "3周 エンジン", "0", "01:29:500", "0"}));
}

TEST(RaceReport, ChartTablesHoldTheChartsNumbers) {
    const RaceReportModel m = buildRaceReport(smallRace());
    const ReportTable laps = lapChartTable(m);
    // The lap chart table has a driver column, a grid column and one column per lap.
    ASSERT_EQ(laps.columns.size(), 6u) << "driver, grid and four laps";
    EXPECT_EQ(laps.columns[1].heading, "グリッド");
    EXPECT_EQ(laps.columns[5].heading, "4周");
    ASSERT_EQ(laps.rows.size(), 3u);
    EXPECT_EQ(laps.rows[1], (std::vector<std::string>{"B", "2", "2", "3", "2", "2"}));
    // C's row shows R on the lap it retired and nothing for later laps.
    EXPECT_EQ(laps.rows[2], (std::vector<std::string>{"C", "3", "3", "2", "R", ""}));

    const ReportTable times = lapTimeTable(m);
    // The lap time table has a lap column and one column per time-chart line, with one row per
    // lap.
    ASSERT_EQ(times.columns.size(), 4u) << "the lap and three drivers";
    EXPECT_EQ(times.columns[2].heading, "B");
    ASSERT_EQ(times.rows.size(), 4u);
    // B's stop lap carries the PIT mark after its time.
    EXPECT_EQ(times.rows[1],
              (std::vector<std::string>{"2", "01:29:000", "01:56:000 PIT", "01:29:500"}));
    // C's lap 3 cell shows R.
    EXPECT_EQ(times.rows[2], (std::vector<std::string>{"3", "01:29:500", "01:28:000", "R"}));
}

// One line of lap times in seconds from lap 1, stops on the laps given.
ChartLine timesLine(std::vector<double> seconds, std::vector<int> pitLaps = {}) {
    ChartLine line;
    for (size_t n = 0; n < seconds.size(); ++n)
        line.points.push_back(
            {static_cast<int>(n) + 1, seconds[n], static_cast<int32_t>(seconds[n] * 1000)});
    line.pitLaps = std::move(pitLaps);
    return line;
}

TEST(RaceReport, LapTimeScaleIsSetByTheRacingLaps) {
    struct Case {
        const char* what;
        std::vector<ChartLine> lines;
        double fastest, slowest;
    };
    // The laps left out are a slow first lap, stop laps and laps far off the pace, and the bounds
    // are whole seconds around what remains. With only one lap run, that lap sets the scale. With
    // nothing run, the scale falls back to 60 to 120.
    const Case cases[] = {
        {"the report's own lines: B's stop at 1:56 left out",
         buildRaceReport(smallRace()).timeChart, 87, 90},
        {"a slow first lap left out", {timesLine({97.0, 88.2, 88.9, 88.4})}, 87, 90},
        {"a stop on lap 3 left out", {timesLine({90, 88.1, 121.0, 88.6}, {3})}, 87, 90},
        {"a spin far off the pace left out",
         {timesLine({90, 88.1, 88.3, 104.0, 88.6, 88.4})},
         87,
         90},
        {"two lines together", {timesLine({90, 86.4, 87.0}), timesLine({91, 89.0, 89.6})}, 85, 91},
        {"only the first lap run: it is all there is", {timesLine({95.3})}, 94, 96},
        {"nothing run yet", {}, 60, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All lines in a case are passed together, so one scale covers every line: the two-line
        // case runs from 85 to 91.
        const LapTimeRange range = lapTimeRange(c.lines);
        EXPECT_EQ(range.fastest, c.fastest);
        EXPECT_EQ(range.slowest, c.slowest);
    }
    const LapTimeRange range = lapTimeRange(buildRaceReport(smallRace()).timeChart);
    EXPECT_TRUE(range.contains(88.0));
    // 116 lies outside 87 to 90, which is why B's stop lap is drawn at the edge.
    EXPECT_FALSE(range.contains(116.0)) << "the stop's lap is drawn on the edge";
}

TEST(RaceReport, EveryLineDiffersByMoreThanColour) {
    const std::set<uint32_t> okabeIto = {0x56B4E9, 0xE69F00, 0x009E73, 0xF0E442,
                                         0x0072B2, 0xD55E00, 0xCC79A7};
    // Each style's dash and marker pair is collected. The set must end up as large as the style
    // count, so no two lines share a look apart from colour.
    std::set<std::pair<Dash, Marker>> looks;
    for (int i = 0; i < kDistinctLineStyles; ++i) {
        const LineStyle style = lineStyle(i);
        looks.insert({style.dash, style.marker});
        // Each colour must come from the fixed set above.
        EXPECT_TRUE(okabeIto.count(style.rgb)) << "line " << i;
        if (i > 0) { // neighbours (the lap-time chart's few lines) differ in colour too
            EXPECT_NE(style.rgb, lineStyle(i - 1).rgb);
        }
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(kDistinctLineStyles));
    // Styles repeat after kDistinctLineStyles: index kDistinctLineStyles + 3 has the dash of index
    // 3.
    EXPECT_EQ(lineStyle(kDistinctLineStyles + 3).dash, lineStyle(3).dash);
}

} // namespace
} // namespace velora::test
