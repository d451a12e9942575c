/*
 * Builds and updates the management screen. loadMainScreen handles Form_Load: it resets the
 * pickers and then either restores a season returning from a race (when mainScreenReady is
 * nonzero) or starts a new game. It then fills the combos, disables the management controls and
 * copies the setup and speed sliders from the state. refreshMainScreen shows a loaded save without
 * changing the state. The money helpers keep Label6 matching state.money, and openSettings stores
 * the window position before showing the settings form.
 */
#include "management/MainScreen.h"

#include "Game.h"
#include "data/Basic.h"
#include "data/CourseText.h"
#include "data/SaveFile.h"
#include "management/Condition.h"
#include "management/Pickers.h"

namespace velora {
namespace {

// The secretary's first line on a new game; it asks the player to press the confirm button below
// to begin setting up.
constexpr const char* kGreeting =
    "はじめまして！まずは設定をしていただくために下の確認ボタンを押してください。";

// Sets the team, seat, secretary, engine and tyre images; the caller picks the course image, so a
// new game can show f20.ico instead.
void showPictures(Game& game, const std::string& coursePicture) {
    ScreenModel& s = game.screens.main;
    TeamRecord& t = game.playerTeam();
    s.setPicture("Image2(0)", game.teamPicture(game.state.playerTeam));
    s.setPicture("Image4(0)", game.driverPicture(t.firstDriver));
    s.setPicture("Image4(1)", game.driverPicture(t.secondDriver));
    s.setPicture("Image4(3)", game.driverPicture(t.testDriver));
    s.setPicture("Image1(12)", game.picture("hisyo.gif"));
    s.setPicture("Image3", coursePicture);
    s.setPicture("Image4(2)", game.picture("engine.jpg"));
    s.setPicture("Image4(6)", game.picture("tyre.jpg"));
}

// Restores the screen after a race. It drifts conditions and reorders the rival seats before the
// player's seats are copied to the picker cursors, pays 10 through addInt16, and restarts the
// dialogue at FirstCarResult.
void returnFromRace(Game& game) {
    ScreenModel& s = game.screens.main;
    GameState& st = game.state;
    showTeamPanel(game);
    showPictures(game, game.coursePicture(st.round));
    s.setPosition(st.mainTop, st.mainLeft);
    s.setText("Label2", "レース結果");
    s.setText("Label1", "");
    s.setText("Label10", numberText(st.season) + "年目");
    driftConditions(game);
    reorderRivalSeats(game);
    st.money = addInt16(st.money, 10);
    TeamRecord& t = game.playerTeam();
    game.mainVars.firstDriverCursor = t.firstDriver;
    game.mainVars.secondDriverCursor = t.secondDriver;
    // The test driver cursor holds the test driver's index less kRaceDrivers.
    game.mainVars.testDriverCursor = static_cast<int16_t>(t.testDriver - kRaceDrivers);
    st.dialogueStep = stepNumber(Step::FirstCarResult);
}

// Starts season 1 with 300 money and no team. Setting mainScreenReady to 1 makes every later
// Form_Load take the return-from-race path.
void beginNewGame(Game& game) {
    ScreenModel& s = game.screens.main;
    GameState& st = game.state;
    st.playerTeam = kNoTeam;
    showTeamPanel(game);
    showPictures(game, game.picture("f20.ico"));
    s.setText("Label1", "");
    st.season = 1;
    s.setText("Label10", numberText(1) + "年目");
    st.money = 300;
    s.setText("Label5(0)", kGreeting);
    st.mainScreenReady = 1;
}

// Appends every team name to Combo1 and Combo3 and every driver name to Combo2, in table order, on
// each load.
void fillChoosers(Game& game) {
    ScreenModel& s = game.screens.main;
    for (int t = 0; t < kTeams; ++t) {
        s.addItem("Combo1", game.team(t).name);
        s.addItem("Combo3", game.team(t).name);
    }
    for (int d = 0; d < kDrivers; ++d)
        s.addItem("Combo2", game.driver(d).name);
}

} // namespace

void loadMainScreen(Game& game) {
    ScreenModel& s = game.screens.main;
    resetPickers(game); // a return from a race then puts the driver cursors on the seats
    if (game.state.mainScreenReady != 0)
        returnFromRace(game);
    else
        beginNewGame(game);
    fillChoosers(game);
    // Runs after the combos are filled, so the new items are already in the disabled Combo1 and
    // Combo2.
    lockManagementControls(game);
    game.mainVars.viewedSeason = 0;
    showMoney(game);
    s.setRange("Slider1", kSetupSliderMin, kSetupSliderMax);
    s.setValue("Slider1", game.state.setupSlider);
    // The settings form must be loaded before its Slider1 can take the saved game speed.
    game.loadForm(kSettingsForm); // the speed slider lives there; loaded, not shown
    game.screens.settings.setValue("Slider1", game.state.gameSpeed);
    game.mainVars.sponsorRetries = 3;
    game.mainVars.developmentCount = 0;
}

void showTeamPanel(Game& game) {
    ScreenModel& s = game.screens.main;
    TeamRecord& t = game.playerTeam();
    const std::string& engine = game.tables.engines.at(game.engineOf(game.state.playerTeam)).name;
    const std::string& tyre = game.tables.tyres.at(game.tyreOf(game.state.playerTeam)).name;
    s.setText("Label8", t.name);
    s.setText("Label3(1)", t.name);
    s.setText("Label9", engine);
    s.setText("Label3(2)", engine);
    s.setText("Label11", tyre);
    s.setText("Label3(3)", tyre);
    s.setText("Label3(20)", game.driver(t.firstDriver).name);
    s.setText("Label3(21)", game.driver(t.secondDriver).name);
    s.setText("Label3(0)", game.driver(t.testDriver).name);
}

// Leaves Command23 enabled and disables the 29 listed controls.
void lockManagementControls(Game& game) {
    ScreenModel& s = game.screens.main;
    s.setEnabled("Command23", true);
    for (const char* c :
         {"Command30", "Command31", "Slider1",   "Command32", "Command15", "Combo3",
          "Command21", "Command24", "Command25", "Command3",  "Command4",  "Command6",
          "Command7",  "Command8",  "Command2",  "Command11", "Command12", "Command13",
          "Command14", "Command16", "Command17", "Command19", "Command22", "Command5",
          "Command9",  "Command10", "Command18", "Combo2",    "Combo1"})
        s.setEnabled(c, false);
}

// Unlike returnFromRace, this adds no money and drifts no conditions. It sets the course text and
// the round caption, and it sets no engine or tyre image.
void refreshMainScreen(Game& game) {
    ScreenModel& s = game.screens.main;
    const GameState& st = game.state;
    const TeamRecord& t = game.playerTeam();
    showTeamPanel(game);

    s.setText("Label6", numberText(st.money) + " i");
    s.setText("Label10", numberText(st.season) + "年目");
    s.setText("Label1", courseText(game, st.round));
    s.setText("Label2", roundCaption(game, st.round));
    s.setText("Label5(0)", saveMessages::kResume); // the secretary

    s.setPicture("Image2(0)", game.teamPicture(st.playerTeam));
    s.setPicture("Image4(0)", game.driverPicture(t.firstDriver));
    s.setPicture("Image4(1)", game.driverPicture(t.secondDriver));
    s.setPicture("Image4(3)", game.driverPicture(t.testDriver));
    s.setPicture("Image1(12)", game.picture("hisyo.gif"));
    s.setPicture("Image3", game.coursePicture(st.round));

    s.setValue("Slider1", st.setupSlider);
    game.screens.settings.setValue("Slider1", st.gameSpeed);
}

// Subtracts in double and converts back with toInt16; a negative amount adds money.
void charge(Game& game, int amount) {
    game.state.money = toInt16(static_cast<double>(game.state.money) - amount);
    showMoney(game);
}

// Takes 10 but never goes below 0: 25 becomes 15, and 7 becomes 0.
void chargeDevelopmentFee(Game& game) {
    int16_t& money = game.state.money;
    money = money <= 10 ? 0 : static_cast<int16_t>(money - 10);
    showMoney(game);
}

void clearDriverRemarks(Game& game) {
    ScreenModel& s = game.screens.main;
    s.setText("Label5(3)", "");
    s.setText("Label5(1)", "");
    s.setText("Label5(4)", "");
}

void showMoney(Game& game) {
    game.screens.main.setText("Label6", numberText(game.state.money) + " i");
}

// returnFromRace reads these values back through setPosition.
void storeMainWindowPlace(Game& game) {
    game.state.mainTop = toInt16(game.screens.main.top());
    game.state.mainLeft = toInt16(game.screens.main.left());
}

void openSettings(Game& game) {
    storeMainWindowPlace(game);
    game.showForm(kSettingsForm);
}

// Only a yes opens the settings window and enables its Command1; a no changes nothing.
void askToSave(Game& game) {
    if (!game.ask("セーブしますか？"))
        return;
    openSettings(game);
    game.screens.settings.setEnabled("Command1", true);
}

void registerMainScreenHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kMainForm, "Form_Load", loadMainScreen);
    e.on(kMainForm, "QueryUnload", [](Game&) {}); // the close box is refused
    e.on(kMainForm, "Command20", openSettings);
}

} // namespace velora
