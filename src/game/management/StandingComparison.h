#pragma once
// Where the team and each of its three drivers stand in the championships, kept
// for the between-race report.
#include <cstdint>

namespace velora {

// One subject (the team, or one of its drivers) against the others, by this
// season's points. Each compare routine fills it anew for its own subject.
struct StandingComparison {
    int16_t nearestAhead = 0;   // index of the rival with the smallest lead
    int16_t nearestBehind = 0;  // index of the rival with the smallest deficit
    int16_t tied = 0;           // index of a rival on equal points
    int16_t countAhead = 0;     // rivals with more points; rank = countAhead + 1
    int16_t countBehind = 0;    // rivals with fewer points
    int16_t countTied = 0;      // rivals on equal points, the subject excluded
    int16_t aheadTieCount = 0;  // entries on the points of nearestAhead
    int16_t behindTieCount = 0; // entries on the points of nearestBehind
};

} // namespace velora
