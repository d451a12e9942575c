#pragma once
// The race window's per-car and per-rank arrays. They outlive the window, so
// whatever preparation does not reset carries over into the next weekend.
// Per-car arrays are indexed by car number (car k is driven by driver entry k),
// per-rank arrays by the 0-based position.
#include <array>
#include <cstdint>
#include <string>

#include "data/Tables.h"
#include "engine/race/StandingsOrder.h"

namespace velora {

constexpr int kCars = 20;               // the first and second drivers of teams 0..9
constexpr int kCarSlots = kCars + 1;    // per-car and per-rank arrays: 0..19 and one spare
constexpr int kHistoryRows = 81;        // positionHistory rows: 0 = the grid, n = after lap n
constexpr long kRetiredTotal = 9000000; // a retired car's total: behind every running car

struct RaceState {
    int16_t lapNo = 0;    // laps already run
    int16_t carCount = 0; // 20 at start
    int16_t courseNo = 0;
    int16_t totalLaps = 0;
    int16_t stepWait = 1200; // ms between display steps
    std::array<int32_t, kCarSlots> totalTime{};
    std::array<double, kCarSlots> lapTime{}; // the last computed lap time; lapTimeText writes it
    std::array<long long, kCarSlots> orderKeyTime{}; // per rank: the time of its sort key
    std::array<double, kCarSlots> orderTime{};       // per rank: the time shown
    std::array<int16_t, kCarSlots> order{};          // per rank: the car number
    std::array<int16_t, kDriverSlots> racePoints{};  // per driver: points at his current position
    std::array<int16_t, kCarSlots> carState{};       // 0 running, 1 retired on this lap, 2 earlier
    std::array<bool, kCarSlots> pitRequest{};        // stops on the next lap to be timed
    std::array<int16_t, kCarSlots> pitCount{};
    std::array<bool, kCarSlots> pittedNow{}; // changed tyres on the lap just run
    std::array<double, kCarSlots> tyreWear{};
    std::array<int16_t, kCarSlots> eventCode{}; // commentary code of the latest event
    std::array<int16_t, kCarSlots> radioCode{}; // radio code of the latest event
    double homeFactor = 1;                      // 0.98 for a driver racing at home
    int32_t bestLap1 = 0;
    int32_t bestLap2 = 0;
    std::array<int32_t, kCarSlots> lastLapTime{};
    std::array<int32_t, kCarSlots> prevTotal{};
    std::array<std::array<int16_t, kCarSlots>, kHistoryRows> positionHistory{}; // [row][car]
    int32_t startGap = 0;
    int16_t orderLevel1 = 0;
    int16_t orderLevel2 = 0;
    std::array<std::string, kDriverSlots> driverStandingLines{};
    std::array<std::string, kTeamSlots> teamStandingLines{};
    double draw1 = 0; // scratch values of the current draws
    double draw2 = 0;

    // Tyre words found by a car's panel step are said in its words step of the next
    // lap: the lap's start clears the codes before anyone could hear them otherwise.
    std::array<int16_t, kCarSlots> pendingTyreRadio{}; // 0, kTyreWarningCode or kTyreFailureCode
    std::array<int16_t, kCarSlots> pendingTyreEvent{}; // 0 or kTyreFailureCode

    // Not part of the race itself: the names' order kept for sorting the standings.
    StandingsSortCache driverSortCache;
    StandingsSortCache teamSortCache;
};

// The last computed lap time of car k as decimal text. Nothing in a race reads it,
// so it is written only when asked for, not for every car on every lap.
std::string lapTimeText(const RaceState& race, int car);

} // namespace velora
