#include "presentation/race/RaceReport.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"

namespace velora {
namespace {

// Live, the report stops at the last lap every car has finished: mid-lap, the board
// is half this lap and half the last.
CarRecord upTo(const CarRecord& car, int complete) {
    CarRecord shown = car;
    shown.laps.resize(static_cast<size_t>(complete));
    shown.stops = 0;
    for (const LapEntry& lap : shown.laps)
        shown.stops += lap.pitted ? 1 : 0;
    if (shown.retiredLap > complete) {
        shown.retiredLap = 0;
        shown.retireCause.clear();
    }
    return shown;
}

int lapsCompleted(const CarRecord& car) {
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
    for (size_t n = 0; n < car.laps.size(); ++n)
        if (car.laps[n].pitted)
            line.pitLaps.push_back(static_cast<int>(n) + 1);
    return line;
}

ChartLine positionLine(const CarRecord& car) {
    ChartLine line = lineOf(car);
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
    if (car.retiredLap != 0) {
        row.position.assign(1, 'R'); // not = "R": GCC 12 warns falsely (-Wrestrict) on that
        row.timeOrGap = numberText(car.retiredLap) + "周 " + car.retireCause;
        row.points = 0;
    } else if (car.laps.empty()) {
        row.position = numberText(car.gridSlot);
        row.timeOrGap = formatLapTime(car.qualifyingTime);
    } else {
        row.position = numberText(car.laps.back().position);
        row.timeOrGap = first ? formatRaceTime(car.laps.back().totalTime)
                              : gapText(car.laps.back().gapToLeader);
    }
    return row;
}

} // namespace

std::string ResultRow::line() const {
    return position + "  " + driver + "  " + team + "  " + numberText(laps) + "周  " + timeOrGap +
           "  PIT " + numberText(pitStops) + "  " + bestLap + "  " + numberText(points) + "P";
}

RaceReportModel buildRaceReport(const RaceRecord& record) {
    RaceReportModel model;
    const int complete = record.completeLaps();
    model.lapsRun = complete;
    model.totalLaps = record.totalLaps();
    std::vector<CarRecord> shown;
    for (const CarRecord* car : record.finishingOrder())
        shown.push_back(upTo(*car, complete));
    for (const CarRecord& car : shown) {
        model.classification.push_back(rowOf(car, &car == &shown.front()));
        model.lapChart.push_back(positionLine(car));
    }
    for (const CarRecord& car : shown)
        if (car.seat >= 0 || (&car == &shown.front() && !car.laps.empty()))
            model.timeChart.push_back(lapTimeLine(car));
    return model;
}

} // namespace velora
