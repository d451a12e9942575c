/*
 * Handles the main screen's two seat-exchange buttons: first with second driver, and second with
 * test driver. Both go through exchangeSeats, which takes the team's seat fields as member
 * pointers, exchanges the records through exchangeDriverRecords, redraws both seats, resyncs the
 * pickers' cursors and clears the drivers' remarks. The standings panel is then reset to this
 * season's constructors, since the drivers' entries it listed changed.
 */
#include "presentation/management/SeatSwaps.h"

#include "engine/team/SeatExchanges.h"

#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {
namespace {

// The name and picture labels of one seat, so one showSeat call can redraw any of the three.
struct SeatView {
    ControlName nameLabel;
    ControlName pictureLabel;
};
constexpr SeatView kFirstSeatView{main_screen::kFirstDriverName, main_screen::kFirstDriverPicture};
constexpr SeatView kSecondSeatView{main_screen::kSecondDriverName,
                                   main_screen::kSecondDriverPicture};
constexpr SeatView kTestSeatView{main_screen::kTestDriverName, main_screen::kTestDriverPicture};

void showSeat(Game& game, const SeatView& view, int driver) {
    game.screens.main.setText(view.nameLabel, game.driver(driver).name);
    game.screens.main.setPicture(view.pictureLabel, game.driverPicture(driver));
}

// The standings panel goes back to this season's constructors, its history views
// closed, since the drivers' entries it listed have changed.
void resetStandingsPanel(Game& game) {
    ScreenModel& s = game.screens.main;
    s.setEnabled(main_screen::kOlderSeason, false);
    s.setEnabled(main_screen::kNewerSeason, false);
    game.mainVars.viewedSeason = 0;
    // The constructors' button lists the viewed season, which is now this one.
    game.events.fire(game, kMainForm, main_screen::kConstructorsStandings);
    s.setText(main_screen::kStandingsFrame, "今シーズン");
    // The record buttons are disabled and given back their plain labels.
    s.setEnabled(main_screen::kDriverRecord, false);
    s.setEnabled(main_screen::kTeamRecord, false);
    s.setText(main_screen::kDriverRecord, "ドライバー");
    s.setText(main_screen::kTeamRecord, "チーム");
}

void exchangeSeats(Game& game, int16_t TeamRecord::*upper, const SeatView& upperView,
                   int16_t TeamRecord::*lower, const SeatView& lowerView, const char* line) {
    TeamRecord& team = game.playerTeam();
    exchangeDriverRecords(game, team.*upper, team.*lower);
    // Redrawn from the team's fields read after the exchange, so the labels show whoever those
    // entries now hold.
    showSeat(game, upperView, team.*upper);
    showSeat(game, lowerView, team.*lower);
    MainScreenVars& v = game.mainVars;
    v.firstDriverCursor = team.firstDriver;
    v.secondDriverCursor = team.secondDriver;
    // The test cursor counts from kRaceDrivers: a test driver at entry kRaceDrivers + 3 gives
    // cursor 3.
    v.testDriverCursor = static_cast<int16_t>(team.testDriver - kRaceDrivers);
    clearDriverRemarks(game);
    game.screens.main.setText(main_screen::kSecretarySpeech, line);
    resetStandingsPanel(game);
}

} // namespace

void registerSeatExchangeHandlers(Game& game) {
    game.events.on(kMainForm, main_screen::kFirstDriverSwap, [](Game& g) {
        exchangeSeats(g, &TeamRecord::firstDriver, kFirstSeatView, &TeamRecord::secondDriver,
                      kSecondSeatView, "ファーストドライバーとセカンドドライバーを交替しました。");
    });
    game.events.on(kMainForm, main_screen::kSecondDriverSwap, [](Game& g) {
        exchangeSeats(g, &TeamRecord::secondDriver, kSecondSeatView, &TeamRecord::testDriver,
                      kTestSeatView, "セカンドドライバーとテストドライバーを交替しました。");
    });
}

} // namespace velora
