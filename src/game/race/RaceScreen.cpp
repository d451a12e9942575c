/*
 * Sets up the race window when it loads and routes its buttons and speed slider to the race code.
 * On load the window is placed over the management screen and every order button is disabled.
 * Pictures, titles and the speed slider are then filled from game state. After that, the start
 * button runs the whole weekend, the slider retunes the step wait and the points button opens the
 * points window.
 */
#include "race/RaceScreen.h"

#include "Game.h"
#include "data/Basic.h"
#include "race/Orders.h"
#include "race/RaceCars.h"
#include "race/RaceWeekend.h"

namespace velora {
namespace {

void loadRaceWindow(Game& game) {
    ScreenModel& s = game.screens.race;
    const GameState& st = game.state;
    s.setPosition(st.mainTop, st.mainLeft);
    for (const auto& seat : kOrderButtons)
        for (const char* button : seat)
            s.setEnabled(button, false);
    s.setPicture("Image1(2)", game.picture("ana.gif"));
    s.setPicture("Image3", game.coursePicture(st.round));
    const std::string& country = game.tables.courses.at(st.round).country;
    // Rounds count from zero internally, so round 0 is shown as Rd.1.
    const std::string round = numberText(st.round + 1);
    s.setCaption("     VeloraGrand Prix Rd." + round + " in " + country);
    s.setText("Label2(6)", "  Rd." + round + country + "GP");
    s.setRange("Slider1", -5, 5);
    s.setValue("Slider1", st.gameSpeed);
    // The car panel shows nothing until a car is presented.
    for (int slot = 0; slot < 3; ++slot)
        for (const std::string* c :
             {&panelPhoto(slot), &panelCar(slot), &panelDriver(slot), &panelTeam(slot)})
            s.setVisible(*c, false);
}

void changeSpeed(Game& game) {
    // Speed 2 gives an 800 ms wait (1200 − 400); storing it in race.stepWait lets the running
    // weekend pick up the new speed.
    game.state.gameSpeed = static_cast<int16_t>(game.screens.race.get("Slider1").value);
    game.race.stepWait = static_cast<int16_t>(stepWaitFor(game.state.gameSpeed));
}

} // namespace

void registerRaceHandlers(Game& game) {
    game.events.on(kRaceForm, "Form_Load", loadRaceWindow);
    game.events.on(kRaceForm, "Command2", runRaceWeekend);
    game.events.on(kRaceForm, "Slider1", changeSpeed);
    game.events.on(kRaceForm, "Command8", [](Game& g) { g.showForm(kPointsForm); });
    // The close box is refused: only the race itself closes this window.
    game.events.on(kRaceForm, "QueryUnload", [](Game&) {});
    registerOrderHandlers(game);
}

} // namespace velora
