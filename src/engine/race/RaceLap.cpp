#include "engine/race/RaceLap.h"

#include "data/Basic.h"
#include "engine/race/Duels.h"
#include "engine/race/EventCodes.h"
#include "engine/race/LapRecords.h"
#include "engine/race/LapTimeModel.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceOrder.h"
#include "engine/race/RaceRun.h"
#include "engine/race/TyreWear.h"

#include <cmath>

namespace velora {
namespace {

// A player's driver radios about a car this close ahead or behind (ms of total time).
constexpr int32_t kCloseAheadMs = 1500;
constexpr int32_t kCloseBehindMs = 800;
// The failure tests' draw scales: the driver's off, the gearbox and the engine.
constexpr float kOffTrackScale = 300.0f;
constexpr float kMechanicalScale = 200.0f;

void retire(GameWorld& world, int car, int16_t code, const char* cause) {
    RaceState& race = world.race;
    race.carState.at(car) = 1;
    race.eventCode.at(car) = code;
    race.radioCode.at(car) = code;
    world.state.retireCause.at(car) = cause;
}

// A failure test: Int(draw × 10 + draw × scale) below the threshold fires. Each
// product is a single, but the two are kept as doubles and added as doubles.
bool fails(RaceRun& run, float scale, double threshold) {
    const double u1 = run.reseededDraw() * 10.0f;
    const double u2 = run.reseededDraw() * scale;
    return basicInt(u2 + u1) < threshold;
}

void sortByKeys(RaceState& race, OrderKeys& keys) {
    sortKeys(keys);
    for (int r = 0; r < kCars; ++r)
        assignRank(race, r, keys.at(static_cast<size_t>(r)));
}

} // namespace

int pointsForPosition(int position) {
    static constexpr int kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};
    return position >= 1 && position <= 8 ? kPoints[position - 1] : 0;
}

void incidentPhase(RaceRun& run) {
    GameWorld& world = run.world;
    RaceState& race = world.race;
    for (int k = 0; k < kCars; ++k) {
        race.eventCode.at(k) = 0;
        race.radioCode.at(k) = 0;
        race.racePoints.at(k) = 0;
        if (race.carState.at(k) == 1)
            race.carState.at(k) = 2;
        if (race.carState.at(k) != 0)
            continue;
        const DriverRecord& d = world.driver(k);
        const int t = teamOfCar(world, k);
        const TeamRecord& team = world.team(t);
        // All three tests run; a later failure's codes stand over an earlier one's.
        if (fails(run, kOffTrackScale, d.paceLevel * d.condition))
            retire(world, k, kOffTrackCode, "コースアウト");
        if (fails(run, kMechanicalScale, team.gearboxRisk * team.chassisFactor))
            retire(world, k, kGearboxFailureCode, "ミッション");
        if (fails(run, kMechanicalScale,
                  team.chassisFactor * world.tables.engines.at(world.engineOf(t)).devFactor))
            retire(world, k, kEngineFailureCode, "エンジン");
        const int next = race.lapNo + 1;
        if (race.lapNo != 0 &&
            (next == team.pitLap1 || next == team.pitLap2 || next == team.pitLap3))
            race.pitRequest.at(k) = true;
    }
}

void timingPhase(RaceRun& run) {
    RaceState& race = run.race();
    for (int k = 0; k < kCars; ++k) {
        if (race.carState.at(k) != 0) {
            race.totalTime.at(k) = kRetiredTotal;
            continue;
        }
        const LapInputs in = lapInputsFor(run.world, k);
        double T = 0;
        if (race.pitRequest.at(k)) {
            // A stop lap: 25 s and a little more in the pits, no home bonus.
            race.homeFactor = 1;
            const float draw = run.reseededDraw();
            race.draw1 = draw;
            T = lapTime(in, basicInt(draw * 1000.0f) + 25000, race.homeFactor);
            race.totalTime.at(k) += lapMilliseconds(T);
            race.pitCount.at(k) += 1;
            race.pitRequest.at(k) = false;
            race.tyreWear.at(k) = 0;
            race.pittedNow.at(k) = true;
        } else {
            race.homeFactor = homeFactorFor(run.world, k);
            const float draw = run.reseededDraw();
            race.draw1 = draw;
            T = lapTime(in, basicInt(draw * 1000.0f), race.homeFactor);
            race.totalTime.at(k) += lapMilliseconds(T);
        }
        race.lapTime.at(k) = T;
    }
}

void orderingPhase(RaceRun& run) {
    RaceState& race = run.race();
    OrderKeys keys;
    for (int k = 0; k < kCars; ++k)
        keys.at(static_cast<size_t>(k)) = {race.totalTime.at(k), k};
    sortByKeys(race, keys);
    for (int r = 1; r < kCars; ++r)
        positionDuel(run, r);
    // The duels live only in the shown order; a fraction rounds as the key is written.
    for (int r = 0; r < kCars; ++r)
        keys.at(static_cast<size_t>(r)) = {static_cast<long long>(std::round(orderTimeOf(race, r))),
                                           race.order.at(r)};
    sortByKeys(race, keys);
}

namespace {

// The radio codes of a player's car running close to the car ahead or behind.
void noteCloseCars(RaceRun& run, int rank) {
    RaceState& race = run.race();
    const int c = race.order.at(rank);
    if (playerSeat(run.world, c) < 0 || isRetired(run.world, c))
        return;
    const double shownTime = orderTimeOf(race, rank);
    if (rank > 0 && shownTime - orderTimeOf(race, rank - 1) < kCloseAheadMs)
        race.radioCode.at(c) = kCloseAheadCode;
    if (rank < kCars - 1 && orderTimeOf(race, rank + 1) - shownTime < kCloseBehindMs)
        race.radioCode.at(c) = kCloseBehindCode;
}

// A player's car that has just changed tyres says one of the pit lines, drawn here.
std::optional<int> drawPitRadio(RaceRun& run, int car) {
    RaceState& race = run.race();
    if (isRetired(run.world, car) || !race.pittedNow.at(car) || playerSeat(run.world, car) < 0)
        return std::nullopt;
    const float draw = run.reseededDraw();
    race.draw1 = draw;
    return pitRadioChoice(draw);
}

// Once a player's car is out, its seat scores nothing more this race.
void markRetiredSeats(GameWorld& world) {
    for (int seat = 0; seat < 2; ++seat)
        if (isRetired(world, playerCar(world, seat)))
            (seat == 0 ? world.state.racePoints1 : world.state.racePoints2) = 11;
}

} // namespace

void placeCar(RaceRun& run, int rank) {
    GameWorld& world = run.world;
    RaceState& race = world.race;
    const int c = race.order.at(rank);
    const double shownTime = orderTimeOf(race, rank);
    race.lastLapTime.at(c) = static_cast<int32_t>(roundHalfEven(shownTime - race.prevTotal.at(c)));
    race.prevTotal.at(c) = static_cast<int32_t>(shownTime);

    // Tyres worn through below retire the car only after its lap has been timed.
    const bool shownRunning = !isRetired(world, c);
    race.positionHistory.at(race.lapNo + 1).at(c) = static_cast<int16_t>(rank);
    const bool courseRecord = shownRunning && setCourseRecord(world, c);
    const bool newBest = notePlayerBest(world, c);
    run.observer.carTimed(rank, courseRecord, newBest);

    noteCloseCars(run, rank);
    run.observer.carSpeaks(rank, drawPitRadio(run, c));
    race.pendingTyreRadio.at(c) = 0;
    race.pendingTyreEvent.at(c) = 0;

    panelStep(run, rank);
    race.racePoints.at(c) =
        static_cast<int16_t>(isRetired(world, c) ? 0 : pointsForPosition(rank + 1));
    if (playerSeat(world, c) >= 0)
        markRetiredSeats(world);
    run.observer.carPlaced(rank, shownRunning);
}

int pitRadioChoice(float draw) {
    return static_cast<int>(roundHalfEven(draw * 10.0f)) % 3;
}

void runRaceLap(RaceRun& run) {
    GameWorld& world = run.world;
    RaceState& race = world.race;
    run.observer.lapStarts();
    if (race.lapNo == 0) {
        // The grid starts 500 ms apart by slot, on top of the offset qualifying left.
        for (int r = 0; r < kCars; ++r) {
            race.totalTime.at(race.order.at(r)) = race.startGap;
            race.startGap += 500;
        }
    }
    incidentPhase(run);
    timingPhase(run);
    orderingPhase(run);
    for (int r = 0; r < kCars; ++r)
        placeCar(run, r);
    run.observer.lapEnds();
    for (int seat = 0; seat < 2; ++seat) {
        const int car = playerCar(world, seat);
        if (!isRetired(world, car))
            (seat == 0 ? world.state.racePoints1 : world.state.racePoints2) =
                race.racePoints.at(car);
    }
}

} // namespace velora
