#pragma once
// The live standings sort their lines as text (the sorted list's order), most points
// first. A line is its points field, right-aligned, then "---" and the names. Lines
// with the same points field are ordered by their names alone, and the names do not
// change during a race, so their order is worked out once and kept; this keeps the
// standings cheap after every lap.
#include <string>
#include <vector>

namespace velora {

struct StandingLine {
    std::string points; // "  5", " 22", "100"
    std::string rest;   // "---" + names
};

// The order of the names from the last call, reused while the names are the same.
struct StandingsSortCache {
    std::vector<std::string> rests;
    std::vector<int> ranks; // equal ranks for texts that sort level
};

// The lines sorted ascending as text, then read from the last to the first.
std::vector<std::string> mostPointsFirst(const std::vector<StandingLine>& lines,
                                         StandingsSortCache& cache);

} // namespace velora
