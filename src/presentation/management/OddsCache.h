#pragma once
// The title odds last worked out, and the computation working out the next ones.
// The game keeps it for as long as it runs, so odds asked for again in an unchanged
// world come at once. It cannot be copied: its computation owns running threads.
#include "odds/OddsComputation.h"
#include "odds/TitleOdds.h"

#include <cstdint>
#include <optional>

namespace velora {

struct OddsCache {
    OddsComputation computation;
    OddsSettings settings;
    // A computation started for the odds window whose result is not yet taken, and
    // the world it plays on (oddsWorldKey).
    bool computing = false;
    uint64_t computingKey = 0;
    // The last odds finished, and the world they belong to.
    std::optional<TitleOdds> odds;
    uint64_t oddsKey = 0;
};

} // namespace velora
