/*
 * Runs a car's panel step: a running car that did not pit this lap gains one lap's wear, which may
 * set warning or failure codes, and the observer is told which view to show. The step also clears
 * the car's pittedNow flag.
 */
#include "engine/race/TyreWear.h"

#include "engine/race/EventCodes.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceRun.h"

namespace velora {
namespace {

void wearTyres(GameWorld& world, int car) {
    RaceState& race = world.race;
    race.tyreWear.at(car) += kWearPerLap;
    const double worn = world.tables.tyres.at(world.tyreOf(teamOfCar(world, car))).devFactor +
                        race.tyreWear.at(car);
    // The tyre's devFactor plus the wear so far is tested. Passing the failure level also passes
    // the warning level, so the failure codes overwrite the warning ones and the car is retired.
    if (worn > kTyreWarning) {
        race.radioCode.at(car) = kTyreWarningCode;
        race.pendingTyreRadio.at(car) = kTyreWarningCode;
    }
    if (worn > kTyreFailure) {
        race.carState.at(car) = 1;
        race.radioCode.at(car) = kTyreFailureCode;
        race.eventCode.at(car) = kTyreFailureCode;
        race.pendingTyreRadio.at(car) = kTyreFailureCode;
        race.pendingTyreEvent.at(car) = kTyreFailureCode;
        world.state.retireCause.at(car) = "タイヤ";
    }
}

} // namespace

void panelStep(RaceRun& run, int rank) {
    RaceState& race = run.race();
    const int car = race.order.at(rank);
    if (isRetired(run.world, car)) {
        run.observer.carPanel(rank, PanelView::Retired);
        return;
    }
    const bool pitted = race.pittedNow.at(car);
    if (!pitted)
        wearTyres(run.world, car);
    run.observer.carPanel(rank, pitted ? PanelView::FreshTyres : PanelView::Running);
    // Cleared only after the view is chosen, so one panel step sees fresh tyres; retired cars
    // return earlier and keep the flag.
    race.pittedNow.at(car) = false;
}

} // namespace velora
