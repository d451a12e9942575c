/*
 * Wires the race window. registerRaceHandlers binds load, start, speed, points, skip and report,
 * refuses the close box and adds the order buttons. loadRaceWindow places the window, disables the
 * orders, skip and report, sets pictures, titles and the speed slider, and hides the car panel.
 * goToRaceWeekend saves, plans the rivals' stops, shows the race window and unloads the settings
 * and main windows.
 */
#include "presentation/race/RaceScreen.h"

#include "data/Basic.h"
#include "engine/race/RaceCars.h"
#include "engine/team/PitPlanning.h"
#include "presentation/Game.h"
#include "presentation/management/SaveFile.h"
#include "presentation/race/Orders.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/RaceReportScreen.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora {
namespace {

void loadRaceWindow(Game& game) {
    ScreenModel& s = game.screens.race;
    const GameState& st = game.state;
    s.setPosition(st.mainTop, st.mainLeft);
    // Every order button of both seats starts disabled, so no order can be given from the opened
    // window until a button is enabled again.
    for (const auto& seat : kOrderButtons)
        for (ControlName button : seat)
            s.setEnabled(button, false);
    s.setEnabled(race_screen::kSkip, false);
    s.setEnabled(race_screen::kReport, false);
    s.setPicture(race_screen::kAnnouncerPicture, game.picture("ana.gif"));
    s.setPicture(race_screen::kCoursePicture, game.coursePicture(st.round));
    // The round is 0-based: round 0 shows as Rd.1, and the same index picks the course's country.
    const std::string& country = game.tables.courses.at(st.round).country;
    const std::string round = numberText(st.round + 1);
    // The title bar shows the game's name as written elsewhere: no leading blanks.
    s.setCaption("Velora Grand Prix Rd." + round + " in " + country);
    s.setText(race_screen::kRoundTitle, "  Rd." + round + country + "GP");
    // The slider runs from -5 to 5 and starts at the saved game speed.
    s.setRange(race_screen::kSpeedSlider, -5, 5);
    s.setValue(race_screen::kSpeedSlider, st.gameSpeed);
    // The car panel shows nothing until a car is presented.
    for (int slot = 0; slot < 3; ++slot)
        for (ControlName c : {panelPhoto(slot), panelCar(slot), panelDriver(slot), panelTeam(slot)})
            s.setVisible(c, false);
}

void changeSpeed(Game& game) {
    // The slider value becomes the saved speed and, through stepWaitFor, the race's step wait, so
    // the two always change together.
    game.state.gameSpeed =
        static_cast<int16_t>(game.screens.race.get(race_screen::kSpeedSlider).value);
    game.race.stepWait = static_cast<int16_t>(stepWaitFor(game.state.gameSpeed));
}

} // namespace

void registerRaceHandlers(Game& game) {
    game.events.on(kRaceForm, WindowEvent::Load, loadRaceWindow);
    game.events.on(kRaceForm, race_screen::kStart, runRaceWeekend);
    game.events.on(kRaceForm, race_screen::kSpeedSlider, changeSpeed);
    game.events.on(kRaceForm, race_screen::kPoints, [](Game& g) { g.showForm(kPointsForm); });
    game.events.on(kRaceForm, race_screen::kSkip, skipToResult);
    game.events.on(kRaceForm, race_screen::kReport, openRaceReport);
    // The close box is refused: only the race itself closes this window.
    game.events.refuseCloseBox(kRaceForm);
    registerOrderHandlers(game);
}

void goToRaceWeekend(Game& game) {
    autoSave(game); // the game as it stood before the weekend, whatever happens in it
    // Rival stops are planned before the race window is shown.
    planRivalStops(game, game);
    game.showForm(kRaceForm);
    // The standings list is cleared before the main window is unloaded.
    game.screens.main.clearItems(main_screen::kStandingsSorter);
    game.unloadForm(kSettingsForm);
    game.unloadForm(kMainForm);
}

} // namespace velora
