/*
 * Runs one race lap for every car through four phases sharing game.race. incidentPhase clears the
 * lap's codes and points, retires running cars on three draw tests and flags pit stops.
 * timingPhase adds each running car's lap time to totalTime, pit stops included. orderingPhase
 * sorts by total time, lets duels adjust the shown order, then sorts again by the shown times.
 * presentRank shows and records each rank in turn. runRaceLap calls these in order, after setting
 * start offsets on lap 0, and then copies the player's race points.
 */
#include "race/RaceLap.h"

#include "Game.h"
#include "data/Basic.h"
#include "race/CarPanel.h"
#include "race/Duels.h"
#include "race/EventCodes.h"
#include "race/LapTimeModel.h"
#include "race/RaceCars.h"
#include "race/RaceOrder.h"
#include "race/RaceRecording.h"
#include "race/RaceWords.h"
#include "race/TimingBoard.h"

#include <cmath>
#include <vector>

namespace velora {
namespace {

// A player's driver radios about a car this close ahead or behind (ms of total time).
constexpr int32_t kCloseAheadMs = 1500;
// Thresholds in ms of total time to the neighbouring rank, checked in presentRank.
constexpr int32_t kCloseBehindMs = 800;
// The failure tests' draw scales: the driver's off, the gearbox and the engine.
constexpr float kOffTrackScale = 300.0f;
constexpr float kMechanicalScale = 200.0f;

// carState 1 marks a fresh retirement; the next incidentPhase turns it into 2.
void retire(Game& game, int car, int16_t code, const char* cause) {
    RaceState& race = game.race;
    race.carState.at(car) = 1;
    race.eventCode.at(car) = code;
    race.radioCode.at(car) = code;
    game.state.retireCause.at(car) = cause;
}

// A failure test: Int(draw × 10 + draw × scale) below the threshold fires. Each
// product is a single, but the two are kept as doubles and added as doubles.
bool fails(Game& game, float scale, double threshold) {
    // Example: draws 0.5 and 0.1 with scale 300 give u1 = 5 and u2 = 30. Their sum of 35 fires if
    // the threshold is above 35.
    const double u1 = game.reseededDraw() * 10.0f;
    const double u2 = game.reseededDraw() * scale;
    return basicInt(u2 + u1) < threshold;
}

// Writes rank r's key, time and car for every rank from the sorted keys.
void sortByKeys(RaceState& race, std::vector<std::string>& keys) {
    sortKeys(keys);
    for (int r = 0; r < kCars; ++r)
        assignRank(race, r, keys.at(r));
}

} // namespace

// Example: position 3 gives 6 points; position 9, 0 or any negative value gives 0.
int pointsForPosition(int position) {
    static constexpr int kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};
    return position >= 1 && position <= 8 ? kPoints[position - 1] : 0;
}

// Codes and points are cleared for every car, retired ones included. Only running cars draw, so
// the number of draws taken depends on how many cars are still running.
void incidentPhase(Game& game) {
    RaceState& race = game.race;
    for (int k = 0; k < kCars; ++k) {
        race.eventCode.at(k) = 0;
        race.radioCode.at(k) = 0;
        race.racePoints.at(k) = 0;
        if (race.carState.at(k) == 1)
            race.carState.at(k) = 2;
        if (race.carState.at(k) != 0)
            continue;
        const DriverRecord& d = game.driver(k);
        const int t = teamOfCar(game, k);
        const TeamRecord& team = game.team(t);
        // All three tests run; a later failure's codes stand over an earlier one's.
        if (fails(game, kOffTrackScale, d.paceLevel * d.condition))
            retire(game, k, kOffTrackCode, "コースアウト");
        if (fails(game, kMechanicalScale, team.gearboxRisk * team.chassisFactor))
            retire(game, k, kGearboxFailureCode, "ミッション");
        if (fails(game, kMechanicalScale,
                  team.chassisFactor * game.tables.engines.at(game.engineOf(t)).devFactor))
            retire(game, k, kEngineFailureCode, "エンジン");
        // Example: at lapNo 14 with pitLap1 15 the request is set, and timingPhase of this same
        // lap runs the stop. Lap 0 never pits.
        const int next = race.lapNo + 1;
        if (race.lapNo != 0 &&
            (next == team.pitLap1 || next == team.pitLap2 || next == team.pitLap3))
            race.pitRequest.at(k) = true;
    }
}

void timingPhase(Game& game) {
    RaceState& race = game.race;
    for (int k = 0; k < kCars; ++k) {
        // Retired cars get kRetiredTotal instead of an accumulated time.
        if (race.carState.at(k) != 0) {
            race.totalTime.at(k) = kRetiredTotal;
            continue;
        }
        const LapInputs in = lapInputsFor(game, k);
        double T = 0;
        if (race.pitRequest.at(k)) {
            // A stop lap: 25 s and a little more in the pits, no home bonus.
            race.homeFactor = 1;
            const float draw = game.reseededDraw();
            race.draw1 = draw;
            // Example: a draw of 0.4 gives a random part of 25400 ms. Tyre wear resets to zero,
            // and pittedNow tells carPanelStep to skip this lap's wear.
            T = lapTime(in, basicInt(draw * 1000.0f) + 25000, race.homeFactor);
            race.totalTime.at(k) += lapMilliseconds(T);
            race.pitCount.at(k) += 1;
            race.pitRequest.at(k) = false;
            race.tyreWear.at(k) = 0;
            race.pittedNow.at(k) = true;
        } else {
            race.homeFactor = homeFactorFor(game, k);
            const float draw = game.reseededDraw();
            race.draw1 = draw;
            T = lapTime(in, basicInt(draw * 1000.0f), race.homeFactor);
            race.totalTime.at(k) += lapMilliseconds(T);
        }
        race.lapTimeText.at(k) = numberText(T);
    }
}

void orderingPhase(Game& game) {
    RaceState& race = game.race;
    std::vector<std::string> keys;
    keys.reserve(kCars);
    for (int k = 0; k < kCars; ++k)
        keys.push_back(orderKeyFor(race.totalTime.at(k), k));
    // First pass: the order comes from accumulated total time, with the car number breaking ties.
    sortByKeys(race, keys);
    // Duels start at rank 1, since the leader has no car ahead.
    for (int r = 1; r < kCars; ++r)
        positionDuel(game, r);
    // The duels live only in the shown order; a fraction rounds as the key is written.
    keys.clear();
    for (int r = 0; r < kCars; ++r)
        keys.push_back(orderKeyFor(static_cast<long long>(std::round(orderTimeOf(race, r))),
                                   race.order.at(r)));
    sortByKeys(race, keys);
}

void presentRank(Game& game, int rank) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    const int c = race.order.at(rank);
    const double shownTime = orderTimeOf(race, rank);
    // The lap time rounds half to even, while prevTotal truncates the shown time.
    race.lastLapTime.at(c) = static_cast<int32_t>(roundHalfEven(shownTime - race.prevTotal.at(c)));
    race.prevTotal.at(c) = static_cast<int32_t>(shownTime);

    showBoardRow(game, rank);
    // What the board shows is what the record keeps: worn tyres may yet fail below.
    const bool shownRunning = !isRetired(game, c);
    showChangeMark(game, rank);
    // Lap n is stored at entry n + 1, since entry 0 is the grid.
    race.positionHistory.at(race.lapNo + 1).at(c) = static_cast<int16_t>(rank);
    if (!isRetired(game, c))
        checkCourseRecord(game, c);
    recordPlayerLap(game, c);
    showGapLabel(game, rank, false);

    const int seat = playerSeat(game, c);
    // When both checks hold, the close-behind code overwrites the close-ahead one. Example: 1200
    // ms to the car ahead and 500 ms to the car behind leave the close-behind code.
    if (seat >= 0 && !isRetired(game, c)) {
        if (rank > 0 && shownTime - orderTimeOf(race, rank - 1) < kCloseAheadMs)
            race.radioCode.at(c) = kCloseAheadCode;
        if (rank < kCars - 1 && orderTimeOf(race, rank + 1) - shownTime < kCloseBehindMs)
            race.radioCode.at(c) = kCloseBehindCode;
    }
    sayWords(game, rank);
    carPanelStep(game, rank);
    // Points are set after carPanelStep, so a tyre failure during this step scores 0.
    race.racePoints.at(c) =
        static_cast<int16_t>(isRetired(game, c) ? 0 : pointsForPosition(rank + 1));
    recordPresentedCar(game, rank, shownRunning);

    if (seat >= 0) {
        s.setText(positionLabel(seat), numberText(rank + 1));
        // Both seats are checked each time a player's car is presented. A retired seat shows "R",
        // its race points are set to 11 and its order buttons are disabled.
        for (int other = 0; other < 2; ++other) {
            const int car = playerCar(game, other);
            if (!isRetired(game, car))
                continue;
            s.setText(positionLabel(other), "R");
            (other == 0 ? game.state.racePoints1 : game.state.racePoints2) = 11;
            for (ControlName button : kOrderButtons[other])
                s.setEnabled(button, false);
        }
    }
}

void runRaceLap(Game& game) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    s.setText(kCommentary, " ");
    // Laps left over the total. Example: totalLaps 60 at lapNo 0 shows "60/60".
    s.setText(kStatusLabel,
              numberText(race.totalLaps - race.lapNo) + "/" + numberText(race.totalLaps));
    resetBoardFrame(game);
    // On the first lap totalTime is overwritten, not added to. Each slot starts 500 ms after the
    // one ahead, counting on from the startGap qualifying left.
    if (race.lapNo == 0) {
        // The grid starts 500 ms apart by slot, on top of the offset qualifying left.
        for (int r = 0; r < kCars; ++r) {
            race.totalTime.at(race.order.at(r)) = race.startGap;
            race.startGap += 500;
        }
    }
    incidentPhase(game);
    timingPhase(game);
    orderingPhase(game);
    for (int r = 0; r < kCars; ++r)
        presentRank(game, r);
    showLiveStandings(game);
    // Only running cars copy their points; a retired seat keeps the 11 that presentRank set.
    for (int seat = 0; seat < 2; ++seat) {
        const int car = playerCar(game, seat);
        if (!isRetired(game, car))
            (seat == 0 ? game.state.racePoints1 : game.state.racePoints2) = race.racePoints.at(car);
    }
}

} // namespace velora
