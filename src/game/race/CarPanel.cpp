/*
 * Shows each rank's car on the race window's panel for one step wait and wears its tyres by one
 * step. carPanelStep takes a rank, reads its car from race.order and colours the team label: blue
 * for the first of the player's race driver numbers, red for the second, yellow otherwise, and
 * green on the lap right after a pit stop. A retired car goes to slot 2 instead. A running car
 * that did not just pit passes through wearTyres. That step may set warning or failure codes in
 * RaceState and mark the car retired.
 */
#include "race/CarPanel.h"

#include "Game.h"
#include "race/EventCodes.h"
#include "race/RaceCars.h"
#include "race/TimingBoard.h"

namespace velora {
namespace {

// Contents are written only when showing. Hiding just clears visibility, so a slot keeps its last
// car's pictures and names until it is filled again. The car picture uses the team's first or
// second car tag, chosen by whether the car is the team's first driver.
void showSlot(Game& game, int slot, int car, bool shown) {
    ScreenModel& s = game.screens.race;
    if (shown) {
        const int t = teamOfCar(game, car);
        const TeamRecord& team = game.tables.teams.at(t);
        const int tag = car == team.firstDriver ? team.firstCarTag : team.secondCarTag;
        s.setPicture(panelPhoto(slot), game.driverPicture(car));
        s.setPicture(panelCar(slot), game.teamPicture(tag));
        s.setText(panelDriver(slot), driverName(game, car));
        s.setText(panelTeam(slot), team.name);
    }
    for (ControlName c : {panelPhoto(slot), panelCar(slot), panelDriver(slot), panelTeam(slot)})
        s.setVisible(c, shown);
}

// A retired car hides both running slots and the gap label, then shows in slot 2 for one step
// wait.
void showRetiredCar(Game& game, int car) {
    ScreenModel& s = game.screens.race;
    showSlot(game, 0, car, false);
    showSlot(game, 1, car, false);
    s.setVisible(kGapLabel, false);
    showSlot(game, 2, car, true);
    game.waitMs(game.race.stepWait);
    showSlot(game, 2, car, false);
}

// Wear one step; worn tyres first warn, then fail (counted from the next lap).
void wearTyres(Game& game, int car) {
    RaceState& race = game.race;
    race.tyreWear.at(car) += kWearPerLap;
    // Example: a tyre devFactor of 1.0 plus 41 laps of wear (0.0205) gives 1.0205, above the
    // warning level; after 61 laps, 1.0305 is above the failure level.
    const double worn =
        game.tables.tyres.at(game.tyreOf(teamOfCar(game, car))).devFactor + race.tyreWear.at(car);
    if (worn > kTyreWarning) {
        race.radioCode.at(car) = kTyreWarningCode;
        race.pendingTyreRadio.at(car) = kTyreWarningCode;
    }
    // Failure overwrites the warning codes just set and sets carState 1, so isRetired holds from
    // here on; incidentPhase turns 1 into 2 at the start of the next lap.
    if (worn > kTyreFailure) {
        race.carState.at(car) = 1;
        race.radioCode.at(car) = kTyreFailureCode;
        race.eventCode.at(car) = kTyreFailureCode;
        race.pendingTyreRadio.at(car) = kTyreFailureCode;
        race.pendingTyreEvent.at(car) = kTyreFailureCode;
        game.state.retireCause.at(car) = "タイヤ";
    }
}

} // namespace

void carPanelStep(Game& game, int rank) {
    RaceState& race = game.race;
    const int car = race.order.at(rank);
    if (isRetired(game, car)) {
        showRetiredCar(game, car);
        return;
    }
    // Consecutive ranks alternate between slots 0 and 1.
    const int slot = rank % 2;
    const ControlName marker = panelTeam(slot);
    ScreenModel& s = game.screens.race;
    const int16_t no = game.tables.drivers.at(car).driverNo;
    s.setBackColor(marker, no == game.state.raceDriverNos[0]   ? kBlue
                           : no == game.state.raceDriverNos[1] ? kRed
                                                               : kYellow);
    // pittedNow is set by timingPhase on a stop lap and cleared at the end of this step, so only
    // the lap of the stop skips wear.
    if (race.pittedNow.at(car))
        s.setBackColor(marker, kGreen); // fresh tyres: no wear on this lap
    else
        wearTyres(game, car);

    // The other two slots are hidden first, so only this car's slot is visible during the wait.
    showSlot(game, 2, car, false);
    showSlot(game, 1 - slot, car, false);
    showSlot(game, slot, car, true);
    // The leader has no car ahead, so no gap label is shown for rank 0.
    s.setVisible(kGapLabel, rank != 0);
    game.waitMs(race.stepWait);
    showSlot(game, slot, car, false);
    s.setVisible(kGapLabel, false);
    race.pittedNow.at(car) = false;
}

} // namespace velora
