// The race report's lines, markers and rows for a small fixed record: three cars,
// four laps; B stops on lap 2 and C retires on lap 3.
#include "presentation/race/RaceReport.h"

#include <gtest/gtest.h>

namespace velora::test {
namespace {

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

LapEntry lap(int position, int32_t lapTime, int32_t total, int32_t gap, bool pitted = false) {
    LapEntry e;
    e.position = position;
    e.lapTime = lapTime;
    e.totalTime = total;
    e.gapToLeader = gap;
    e.pitted = pitted;
    return e;
}

LapEntry out(int position) {
    LapEntry e;
    e.position = position;
    e.running = false;
    return e;
}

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
    r.addLap(0, lap(3, 116000, 207000, 28000, true));
    r.addLap(1, lap(2, 89500, 181800, 2800));
    r.addLap(4, lap(1, 89500, 268500, 0));
    r.addLap(0, lap(2, 88000, 295000, 26500));
    r.addLap(1, out(3));
    r.retire(1, 3, "エンジン");
    r.addLap(4, lap(1, 89200, 357700, 0));
    r.addLap(0, lap(2, 88500, 383500, 25800));
    r.addLap(1, out(3));
    r.setPoints(4, 10);
    r.setPoints(0, 8);
    r.finish();
    return r;
}

TEST(RaceReport, LapChartHasEveryCarFromTheGridWithStopsAndTheRetirement) {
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
    const RaceReportModel m = buildRaceReport(smallRace());
    ASSERT_EQ(m.timeChart.size(), 3u);
    EXPECT_EQ(m.timeChart[0].driver, "A");
    EXPECT_EQ(m.timeChart[0].fastestLap, 2);
    EXPECT_EQ(m.timeChart[1].driver, "B");
    EXPECT_EQ(m.timeChart[1].fastestLap, 3);
    EXPECT_EQ(m.timeChart[1].pitLaps, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(m.timeChart[1].points[1].value, 116.0);
    EXPECT_EQ(m.timeChart[1].points[1].lapTime, 116000);
    EXPECT_EQ(m.timeChart[2].points.size(), 2u);
    EXPECT_EQ(m.timeChart[2].fastestLap, 2);
}

TEST(RaceReport, ClassificationInFinishingOrderAsTheBoardShowedIt) {
    const RaceReportModel m = buildRaceReport(smallRace());
    ASSERT_EQ(m.classification.size(), 3u);
    const ResultRow& a = m.classification[0];
    EXPECT_EQ(a.position, "1");
    EXPECT_EQ(a.laps, 4);
    EXPECT_EQ(a.timeOrGap, "00h05:57:700");
    EXPECT_EQ(a.bestLap, "01:29:000");
    EXPECT_EQ(a.points, 10);
    const ResultRow& b = m.classification[1];
    EXPECT_EQ(b.position, "2");
    EXPECT_EQ(b.timeOrGap, "+25.800");
    EXPECT_EQ(b.pitStops, 1);
    EXPECT_EQ(b.points, 8);
    EXPECT_EQ(b.line(), "2  B  T0  4周  +25.800  PIT 1  01:28:000  8P");
    const ResultRow& c = m.classification[2];
    EXPECT_EQ(c.position, "R");
    EXPECT_EQ(c.laps, 2);
    EXPECT_EQ(c.timeOrGap, "3周 エンジン");
    EXPECT_EQ(c.points, 0);
}

TEST(RaceReport, MidLapItStopsAtTheLastLapEveryCarFinished) {
    RaceRecord r = smallRace();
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
    live.addLap(4, r.car(4).laps[2]);
    const RaceReportModel m = buildRaceReport(live);
    EXPECT_EQ(m.lapsRun, 2);
    ASSERT_EQ(m.classification.size(), 3u);
    EXPECT_EQ(m.classification[1].driver, "C");
    EXPECT_EQ(m.classification[1].position, "2");
    EXPECT_EQ(m.classification[2].pitStops, 1);
    EXPECT_EQ(m.lapChart[0].points.size(), 3u) << "the grid and two laps";
}

TEST(RaceReport, BeforeTheFirstLapTheGridIsTheClassification) {
    RaceRecord r;
    r.start(0, 4);
    r.addCar(car(4, "A", -1, 2));
    r.addCar(car(0, "B", 0, 1));
    const RaceReportModel m = buildRaceReport(r);
    ASSERT_EQ(m.classification.size(), 2u);
    EXPECT_EQ(m.classification[0].driver, "B");
    EXPECT_EQ(m.classification[0].bestLap, "-");
    EXPECT_EQ(m.lapChart[0].points.size(), 1u);
    ASSERT_EQ(m.timeChart.size(), 1u) << "no leader's lap times yet: the player's car only";
    EXPECT_TRUE(m.timeChart[0].points.empty());
    EXPECT_TRUE(buildRaceReport(RaceRecord{}).classification.empty());
}

} // namespace
} // namespace velora::test
