#pragma once
// Where the team and each of its three drivers stand in the championships, kept
// for the between-race report.
#include <cstdint>

namespace velora {

struct StandingComparison {
    // Filled by the standings comparisons; see management/StandingComparisons.h.
};

} // namespace velora
