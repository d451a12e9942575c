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
};

struct RaceReportModel {
    int lapsRun = 0; // laps every car has finished
    int totalLaps = 0;
    std::vector<ChartLine> lapChart;
    std::vector<ChartLine> timeChart;
    std::vector<ResultRow> classification; // in finishing order
};

RaceReportModel buildRaceReport(const RaceRecord& record);

} // namespace velora
