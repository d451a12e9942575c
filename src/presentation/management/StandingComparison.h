#pragma once
// Where the team and each of its three drivers stand in the championships, kept
// for the between-race report.
#include <cstdint>

namespace velora {

// One subject against its rivals, by this season's points. The three indices keep
// their last value when no rival fills them (no one ahead, behind or level, or a
// gap of 1000 or more); the report reads them only together with the counts.
struct StandingResult {
    int16_t nearestAhead = 0;  // rival with the smallest lead over the subject
    int16_t nearestBehind = 0; // rival with the smallest deficit
    int16_t tied = 0;          // the last rival (by index) on equal points
    int16_t countAhead = 0;
    int16_t countBehind = 0;
    int16_t countTied = 0;      // the subject itself not counted
    int16_t aheadTieCount = 0;  // entries on nearestAhead's points, nearestAhead included
    int16_t behindTieCount = 0; // entries on nearestBehind's points, nearestBehind included
};

struct StandingComparison {
    StandingResult team;
    StandingResult firstDriver;
    StandingResult secondDriver;
    StandingResult testDriver;
};

} // namespace velora
