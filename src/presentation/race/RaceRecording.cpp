/*
 * Copies race state into game.raceRecord at three moments: recordGrid once the grid is set,
 * recordPresentedCar as each rank is shown on the board, and recordOrder for each owner's order. A
 * car's laps are kept only if recordGrid added it first.
 */
#include "presentation/race/RaceRecording.h"

#include "engine/race/RaceCars.h"
#include "engine/race/RaceOrder.h"
#include "presentation/Game.h"

#include <cmath>

namespace velora {

void recordGrid(Game& game) {
    const RaceState& race = game.race;
    // Cars are walked in race order, so the grid slot is the 1-based rank and the qualifying time
    // is the total time at this point.
    for (int r = 0; r < kCars; ++r) {
        const int c = race.order.at(r);
        CarRecord car;
        car.car = c;
        car.driver = driverName(game, c);
        car.team = teamName(game, c);
        car.seat = playerSeat(game, c);
        car.qualifyingTime = race.totalTime.at(c);
        car.gridSlot = r + 1;
        game.raceRecord.addCar(std::move(car));
    }
}

void recordPresentedCar(Game& game, int rank, bool shownRunning) {
    const RaceState& race = game.race;
    const int c = race.order.at(rank);
    RaceRecord& record = game.raceRecord;
    const CarRecord* before = record.find(c);
    if (before == nullptr)
        return; // a lap outside a weekend's race (no grid): nothing to keep
    LapEntry lap;
    lap.position = rank + 1;
    lap.running = shownRunning;
    // A lap shown as retired keeps only position and tyre wear; its times, gap and pit flag stay
    // at their defaults.
    if (lap.running) {
        lap.lapTime = race.lastLapTime.at(c);
        lap.totalTime = static_cast<int32_t>(orderTimeOf(race, rank));
        // The gap is rounded to a whole number: 83500.6 minus 80000.2 gives 3500.
        lap.gapToLeader =
            static_cast<int32_t>(std::llround(orderTimeOf(race, rank) - orderTimeOf(race, 0)));
        // The panel step has already put the tyres back to worn: the stop shows in the count.
        lap.pitted = race.pitCount.at(c) > before->pitStops();
    }
    lap.tyreWear = race.tyreWear.at(c);
    record.addLap(c, lap);
    if (!lap.running)
        record.retire(c, race.lapNo + 1, game.state.retireCause.at(c));
    // Points are set again on every presented lap, so the latest value wins.
    record.setPoints(c, race.racePoints.at(c));
}

void recordOrder(Game& game, int seat, const char* order) {
    game.raceRecord.addOrder({game.race.lapNo, seat, order});
}

} // namespace velora
