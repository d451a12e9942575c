#pragma once
// The management screen's own variables, shared by its panels and the confirm button.
#include "data/Tables.h"
#include "presentation/management/StandingComparison.h"

#include <array>
#include <cstdint>

namespace velora {

enum PendingChoice : int {
    kPendingTeam,
    kPendingFirst,
    kPendingSecond,
    kPendingTest,
    kPendingEngine,
    kPendingTyre
};

struct MainScreenVars {
    int16_t firstDriverCursor = 0;               // 0..19
    int16_t secondDriverCursor = 0;              // 0..19
    int16_t testDriverCursor = 0;                // 0..9, driver index = value + 20
    int16_t engineCursor = 0;                    // 0..11
    int16_t tyreCursor = 0;                      // 0..3
    int16_t teamCursor = 0;                      // 0..9
    std::array<bool, 6> selectionPending{};      // indexed by PendingChoice
    std::array<bool, 4> pickerTouched{};         // team, first, second, test ">>" pickers
    std::array<bool, kDriverSlots> contracted{}; // per driver: already under contract
    int16_t viewedSeason = 0;
    int16_t developmentCount = 0; // paid actions since the screen was loaded, at most 5
    StandingComparison standing;
    int16_t sponsorRetries = 3;
    // The rivals' first signings of a new game: which teams have filled their race
    // seats, and the team at which each signing round stopped for the player's turn.
    std::array<bool, kTeamEntries> teamServed{};
    int16_t raceSigningStop = 0;
    int16_t testSigningStop = 0;
};

} // namespace velora
