/*
 * Shows the race screen's driver panels one car at a time. Each call fills a slot with the
 * driver's photo, car picture, driver name and team, shows it for race.stepWait ms, then hides it.
 * Ranked cars alternate between slots 0 and 1 by rank. Retired cars use slot 2, with the gap label
 * hidden.
 */
#include "presentation/race/CarPanel.h"

#include "engine/race/RaceCars.h"
#include "presentation/Game.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/TimingBoard.h"

namespace velora {
namespace {

void showSlot(Game& game, int slot, int car, bool shown) {
    ScreenModel& s = game.screens.race;
    if (shown) {
        const int t = teamOfCar(game, car);
        const TeamRecord& team = game.tables.teams.at(t);
        // A car that is not the team's first driver gets the second car tag.
        const int tag = car == team.firstDriver ? team.firstCarTag : team.secondCarTag;
        s.setPicture(panelPhoto(slot), game.driverPicture(car));
        s.setPicture(panelCar(slot), game.teamPicture(tag));
        s.setText(panelDriver(slot), driverName(game, car));
        s.setText(panelTeam(slot), team.name);
    }
    // The four controls are hidden even when shown is false, while their contents are left as they
    // were.
    for (ControlName c : {panelPhoto(slot), panelCar(slot), panelDriver(slot), panelTeam(slot)})
        s.setVisible(c, shown);
}

void showRetiredCar(Game& game, int car) {
    ScreenModel& s = game.screens.race;
    showSlot(game, 0, car, false);
    showSlot(game, 1, car, false);
    s.setVisible(kGapLabel, false);
    showSlot(game, 2, car, true);
    game.waitMs(game.race.stepWait);
    showSlot(game, 2, car, false);
}

} // namespace

void showCarPanel(Game& game, int rank, PanelView view) {
    RaceState& race = game.race;
    const int car = race.order.at(rank);
    if (view == PanelView::Retired) {
        showRetiredCar(game, car);
        return;
    }
    const int slot = rank % 2;
    const ControlName marker = panelTeam(slot);
    ScreenModel& s = game.screens.race;
    const int16_t no = game.tables.drivers.at(car).driverNo;
    // The team label's colour is blue for the first race driver number, red for the second and
    // yellow for any other.
    s.setBackColor(marker, no == game.state.raceDriverNos[0]   ? kBlue
                           : no == game.state.raceDriverNos[1] ? kRed
                                                               : kYellow);
    // Green replaces the colour just set.
    if (view == PanelView::FreshTyres)
        s.setBackColor(marker, kGreen); // fresh tyres: no wear on this lap

    showSlot(game, 2, car, false);
    showSlot(game, 1 - slot, car, false);
    showSlot(game, slot, car, true);
    // The gap label is shown from rank 1 on, since the leader has no car ahead.
    s.setVisible(kGapLabel, rank != 0);
    game.waitMs(race.stepWait);
    showSlot(game, slot, car, false);
    s.setVisible(kGapLabel, false);
}

} // namespace velora
