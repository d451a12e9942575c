/*
 * Turns a RaceRecord into what the report window shows. buildRaceReport cuts every car back to the
 * laps all cars have finished, moves retired cars below the running ones ranked by laps completed,
 * then makes a classification row and a lap-chart line per car, plus lap-time lines for the
 * player's drivers and the front car. lapChartTable and lapTimeTable turn those lines into text
 * grids, lapTimeRange sets the time chart's scale around the typical racing lap, and lineStyle
 * gives each line index a colour, dash and marker.
 */
#include "presentation/race/RaceReport.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"

#include <algorithm>
#include <cmath>

namespace velora {
namespace {

// Live, the report stops at the last lap every car has finished: mid-lap, the board
// is half this lap and half the last.
CarRecord upTo(const CarRecord& car, int complete) {
    CarRecord shown = car;
    // Laps past the cut are dropped, so every car shows the same number of laps.
    shown.laps.resize(static_cast<size_t>(complete));
    // Stops are counted again from the kept laps, so a stop on a dropped lap does not show.
    shown.stops = 0;
    for (const LapEntry& lap : shown.laps)
        shown.stops += lap.pitted ? 1 : 0;
    // A retirement after the cut is hidden; retiredLap 0 reads as still running.
    if (shown.retiredLap > complete) {
        shown.retiredLap = 0;
        shown.retireCause.clear();
    }
    return shown;
}

int lapsCompleted(const CarRecord& car) {
    // Only running laps count, so a retired car's later entries add nothing.
    int count = 0;
    for (const LapEntry& lap : car.laps)
        count += lap.running ? 1 : 0;
    return count;
}

ChartLine lineOf(const CarRecord& car) {
    ChartLine line;
    line.car = car.car;
    line.driver = car.driver;
    line.seat = car.seat;
    line.retiredLap = car.retiredLap;
    line.fastestLap = car.bestLapNumber();
    // pitLaps is 1-based: a stop on laps[0] is marked on lap 1.
    for (size_t n = 0; n < car.laps.size(); ++n)
        if (car.laps[n].pitted)
            line.pitLaps.push_back(static_cast<int>(n) + 1);
    return line;
}

ChartLine positionLine(const CarRecord& car) {
    ChartLine line = lineOf(car);
    // The line starts at lap 0 with the grid slot and stops at the first lap not run.
    line.points.push_back({0, static_cast<double>(car.gridSlot)});
    for (size_t n = 0; n < car.laps.size() && car.laps[n].running; ++n)
        line.points.push_back({static_cast<int>(n) + 1, static_cast<double>(car.laps[n].position),
                               car.laps[n].lapTime});
    return line;
}

ChartLine lapTimeLine(const CarRecord& car) {
    ChartLine line = lineOf(car);
    for (size_t n = 0; n < car.laps.size() && car.laps[n].running; ++n)
        line.points.push_back(
            {static_cast<int>(n) + 1, car.laps[n].lapTime / 1000.0, car.laps[n].lapTime});
    return line;
}

// 3500 ms gives +3.500 and 65123 gives +65.123; the milliseconds are padded to three digits.
std::string gapText(int32_t ms) {
    std::string text(1, '+');
    text += numberText(ms / 1000);
    text += '.';
    text += zeroPadded(ms % 1000, 3);
    return text;
}

ResultRow rowOf(const CarRecord& car, bool first) {
    ResultRow row;
    row.driver = car.driver;
    row.team = car.team;
    row.laps = lapsCompleted(car);
    row.pitStops = car.pitStops();
    row.points = car.points;
    const int32_t best = car.bestLap();
    row.bestLap = best > 0 ? formatLapTime(best) : "-";
    // Retirement is checked first and zeroes the row's points whatever the record holds.
    if (car.retiredLap != 0) {
        row.position.assign(1, 'R'); // not = "R": GCC 12 warns falsely (-Wrestrict) on that
        row.timeOrGap = numberText(car.retiredLap) + "周 " + car.retireCause;
        row.points = 0;
    } else if (car.laps.empty()) {
        row.position = numberText(car.gridSlot);
        row.timeOrGap = formatLapTime(car.qualifyingTime);
    } else {
        row.position = numberText(car.laps.back().position);
        // Only the first row shows its total time; every other row shows its gap to the leader.
        row.timeOrGap = first ? formatRaceTime(car.laps.back().totalTime)
                              : gapText(car.laps.back().gapToLeader);
    }
    return row;
}

// A lap far slower than the typical racing lap by more than this (or this share of it,
// whichever is more) is an incident, not the pace: it does not set the scale.
constexpr double kIncidentSeconds = 4.0;
constexpr double kIncidentShare = 0.05;

// Colour-blind safe hues (Okabe and Ito), black left out: it would not show on the
// charts' dark ground.
constexpr uint32_t kOkabeIto[] = {0x56B4E9, 0xE69F00, 0x009E73, 0xF0E442,
                                  0x0072B2, 0xD55E00, 0xCC79A7};

// A linear search; pitLaps holds one entry per stop.
bool isPitLap(const ChartLine& line, int lap) {
    return std::find(line.pitLaps.begin(), line.pitLaps.end(), lap) != line.pitLaps.end();
}

} // namespace

std::string ResultRow::line() const {
    return position + "  " + driver + "  " + team + "  " + numberText(laps) + "周  " + timeOrGap +
           "  PIT " + numberText(pitStops) + "  " + bestLap + "  " + numberText(points) + "P";
}

std::vector<std::string> ResultRow::cells() const {
    return {
        position,          driver, team, numberText(laps), timeOrGap, numberText(pitStops), bestLap,
        numberText(points)};
}

const std::vector<ReportColumn>& classificationColumns() {
    // The order matches ResultRow::cells().
    static const std::vector<ReportColumn> columns = {
        {"順位", true},      {"ドライバー", false}, {"チーム", false},      {"周回", true},
        {"タイム/差", true}, {"ピット", true},      {"ベストラップ", true}, {"ポイント", true}};
    return columns;
}

RaceReportModel buildRaceReport(const RaceRecord& record) {
    RaceReportModel model;
    const int complete = record.completeLaps();
    model.lapsRun = complete;
    model.totalLaps = record.totalLaps();
    std::vector<CarRecord> shown;
    for (const CarRecord* car : record.finishingOrder())
        shown.push_back(upTo(*car, complete));
    // The board keeps its retired cars below the rest by number; the report ranks
    // them by how far they got.
    const auto retired = std::stable_partition(
        shown.begin(), shown.end(), [](const CarRecord& car) { return car.retiredLap == 0; });
    // Retired cars are sorted by laps completed, most first; stable_sort keeps the board's order
    // for ties.
    std::stable_sort(retired, shown.end(), [](const CarRecord& a, const CarRecord& b) {
        return lapsCompleted(a) > lapsCompleted(b);
    });
    for (const CarRecord& car : shown) {
        // The first row is found by address; shown is not resized inside the loop, so the
        // comparison holds.
        model.classification.push_back(rowOf(car, &car == &shown.front()));
        model.lapChart.push_back(positionLine(car));
    }
    for (const CarRecord& car : shown)
        if (car.seat >= 0 || (&car == &shown.front() && !car.laps.empty()))
            model.timeChart.push_back(lapTimeLine(car));
    return model;
}

ReportTable lapChartTable(const RaceReportModel& report) {
    ReportTable table;
    table.columns.push_back({"ドライバー", false});
    table.columns.push_back({"グリッド", true});
    for (int lap = 1; lap <= report.lapsRun; ++lap)
        table.columns.push_back({numberText(lap) + "周", true});
    for (const ChartLine& line : report.lapChart) {
        std::vector<std::string> row{line.driver};
        // Column 0 is the grid; if two points share a lap, the later one wins.
        for (int lap = 0; lap <= report.lapsRun; ++lap) {
            std::string cell;
            for (const ChartPoint& point : line.points)
                if (point.lap == lap)
                    cell = numberText(static_cast<int>(point.value));
            // Example: retiredLap 12 with points up to lap 11 puts R in column 12 and leaves later
            // cells empty.
            if (cell.empty() && lap == line.retiredLap)
                cell = "R";
            row.push_back(cell);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

ReportTable lapTimeTable(const RaceReportModel& report) {
    ReportTable table;
    table.columns.push_back({"周", true});
    for (const ChartLine& line : report.timeChart)
        table.columns.push_back({line.driver, true});
    for (int lap = 1; lap <= report.lapsRun; ++lap) {
        std::vector<std::string> row{numberText(lap)};
        for (const ChartLine& line : report.timeChart) {
            std::string cell;
            for (const ChartPoint& point : line.points)
                if (point.lap == lap)
                    cell = formatLapTime(point.lapTime) + (isPitLap(line, lap) ? " PIT" : "");
            if (cell.empty() && lap == line.retiredLap)
                cell = "R";
            row.push_back(cell);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

LapTimeRange lapTimeRange(const std::vector<ChartLine>& lines) {
    std::vector<double> racing, every;
    for (const ChartLine& line : lines)
        for (const ChartPoint& point : line.points) {
            // Points without a positive value do not count toward the range.
            if (point.value <= 0)
                continue;
            every.push_back(point.value);
            // Racing laps leave out lap 1 and stop laps; if none remain, every lap is used.
            if (point.lap > 1 && !isPitLap(line, point.lap))
                racing.push_back(point.value);
        }
    std::vector<double>& laps = racing.empty() ? every : racing;
    if (laps.empty())
        return {};
    std::sort(laps.begin(), laps.end());
    // The typical lap is the median, the upper one for an even count: with four laps, index 2.
    const double typical = laps[laps.size() / 2];
    // A typical 90 s lap gives a 4.5 s margin; at 70 s the 3.5 s share is under the floor, so 4 s
    // holds.
    const double margin = std::max(kIncidentSeconds, typical * kIncidentShare);
    double fastest = typical, slowest = typical;
    for (double value : laps)
        if (std::abs(value - typical) <= margin) {
            fastest = std::min(fastest, value);
            slowest = std::max(slowest, value);
        }
    LapTimeRange range;
    // Example: fastest 88.3 and slowest 92.1 give edges 87 and 93; the top is kept at least 2 s
    // above the bottom.
    range.fastest = std::floor(fastest - 0.5);
    range.slowest = std::max(std::ceil(slowest + 0.5), range.fastest + 2);
    return range;
}

LineStyle lineStyle(int index) {
    // The double modulo folds any index into 0..19: -1 gives 19.
    const int i = ((index % kDistinctLineStyles) + kDistinctLineStyles) % kDistinctLineStyles;
    LineStyle style;
    // The seven colours repeat; i%5 and i/5 give each of the 20 indexes its own dash and marker
    // pair.
    style.rgb = kOkabeIto[static_cast<size_t>(i) % std::size(kOkabeIto)];
    style.dash = static_cast<Dash>(i % 5);
    style.marker = static_cast<Marker>(i / 5);
    return style;
}

} // namespace velora
