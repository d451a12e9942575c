/*
 * Loads and refreshes the management window. loadMainScreen branches on state.mainScreenReady:
 * zero starts a new game with no team, 300 i and season 1 and then sets the flag, while nonzero
 * rebuilds the screen after a race and runs the post-race aftermath. Both paths then fill the
 * choosers, lock the management buttons and reset the per-stay counters. The money helpers write
 * state.money and always redraw its label through showMoney. The settings window is opened only
 * after the main window's place is stored.
 */
#include "presentation/management/MainScreen.h"

#include "data/Basic.h"
#include "engine/season/RaceAftermath.h"
#include "presentation/Game.h"
#include "presentation/management/ButtonSets.h"
#include "presentation/management/Pickers.h"
#include "presentation/management/Quitting.h"
#include "presentation/management/SaveFile.h"
#include "presentation/management/SettingsScreen.h"
#include "presentation/management/Standings.h"
#include "presentation/race/RaceReportScreen.h"
#include "presentation/screens/CourseText.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"

namespace velora {
namespace {

constexpr const char* kGreeting =
    "はじめまして！まずは設定をしていただくために下の確認ボタンを押してください。";

void showPictures(Game& game, const std::string& coursePicture) {
    ScreenModel& s = game.screens.main;
    TeamRecord& t = game.playerTeam();
    s.setPicture(main_screen::kTeamPicture, game.teamPicture(game.state.playerTeam));
    s.setPicture(main_screen::kFirstDriverPicture, game.driverPicture(t.firstDriver));
    s.setPicture(main_screen::kSecondDriverPicture, game.driverPicture(t.secondDriver));
    s.setPicture(main_screen::kTestDriverPicture, game.driverPicture(t.testDriver));
    s.setPicture(main_screen::kSecretaryPicture, game.picture("hisyo.gif"));
    s.setPicture(main_screen::kCoursePicture, coursePicture);
    s.setPicture(main_screen::kEnginePicture, game.picture("engine.jpg"));
    s.setPicture(main_screen::kTyrePicture, game.picture("tyre.jpg"));
}

void returnFromRace(Game& game) {
    ScreenModel& s = game.screens.main;
    GameState& st = game.state;
    showTeamPanel(game);
    showPictures(game, game.coursePicture(st.round));
    // mainTop and mainLeft are the fields storeMainWindowPlace writes.
    s.setPosition(st.mainTop, st.mainLeft);
    s.setText(main_screen::kRoundTitle, "レース結果");
    s.setText(main_screen::kCourseText, "");
    s.setText(main_screen::kSeasonHeader, numberText(st.season) + "年目");
    runAftermathStage(game, game, AftermathStage::BackFromRace);
    // The standings with the race just run, at once: the window came back empty.
    listConstructorPoints(game, 0);
    TeamRecord& t = game.playerTeam();
    // The cursors are set from the team's seats after resetPickers zeroed them, so the driver
    // panels open on the signed drivers. The test cursor is stored relative to the race drivers:
    // test driver 22 gives cursor 2.
    game.mainVars.firstDriverCursor = t.firstDriver;
    game.mainVars.secondDriverCursor = t.secondDriver;
    game.mainVars.testDriverCursor = static_cast<int16_t>(t.testDriver - kRaceDrivers);
    game.steps.comeBackFrom(game, Step::AtRace);
}

void beginNewGame(Game& game) {
    ScreenModel& s = game.screens.main;
    GameState& st = game.state;
    // With no team, showTeamPanel and showPictures below draw the none team and its drivers.
    st.playerTeam = kNoTeam;
    game.calendar = SeasonCalendar{};
    showTeamPanel(game);
    showPictures(game, game.picture("f20.ico"));
    s.setText(main_screen::kCourseText, "");
    st.season = 1;
    s.setText(main_screen::kSeasonHeader, numberText(1) + "年目");
    st.money = 300;
    s.setText(main_screen::kSecretarySpeech, kGreeting);
    // Setting the flag makes the next load of this window take the return-from-race path.
    st.mainScreenReady = 1;
}

void fillChoosers(Game& game) {
    ScreenModel& s = game.screens.main;
    // Team names go into both the record chooser and the scouting chooser. Only the record chooser
    // gets driver names.
    for (int t = 0; t < kTeams; ++t) {
        s.addItem(main_screen::kTeamRecord, game.team(t).name);
        s.addItem(main_screen::kScoutedTeam, game.team(t).name);
    }
    for (int d = 0; d < kDrivers; ++d)
        s.addItem(main_screen::kDriverRecord, game.driver(d).name);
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
    lockManagementControls(game);
    s.setEnabled(main_screen::kRaceReport, game.raceRecord.finished());
    game.mainVars.viewedSeason = 0;
    showMoney(game);
    s.setRange(main_screen::kSetupSlider, kSetupSliderMin, kSetupSliderMax);
    s.setValue(main_screen::kSetupSlider, game.state.setupSlider);
    game.loadForm(kSettingsForm); // the speed slider lives there; loaded, not shown
    game.screens.settings.setValue(settings_screen::kGameSpeed, game.state.gameSpeed);
    // The retry and paid-action counters start afresh on each load, which is what makes the five
    // paid actions a limit per stay (see paidActionAllowed).
    game.mainVars.sponsorRetries = 3;
    game.mainVars.developmentCount = 0;
}

void showTeamPanel(Game& game) {
    ScreenModel& s = game.screens.main;
    TeamRecord& t = game.playerTeam();
    const std::string& engine = game.tables.engines.at(game.engineOf(game.state.playerTeam)).name;
    const std::string& tyre = game.tables.tyres.at(game.tyreOf(game.state.playerTeam)).name;
    s.setText(main_screen::kTeamHeader, t.name);
    s.setText(main_screen::kTeamName, t.name);
    s.setText(main_screen::kEngineHeader, engine);
    s.setText(main_screen::kEngineName, engine);
    s.setText(main_screen::kTyreHeader, tyre);
    s.setText(main_screen::kTyreName, tyre);
    s.setText(main_screen::kFirstDriverName, game.driver(t.firstDriver).name);
    s.setText(main_screen::kSecondDriverName, game.driver(t.secondDriver).name);
    s.setText(main_screen::kTestDriverName, game.driver(t.testDriver).name);
}

void lockManagementControls(Game& game) {
    ScreenModel& s = game.screens.main;
    s.setEnabled(main_screen::kConfirm, true);
    setButtonsEnabled(game, kManagementControls, false);
}

// Unlike loading, this sets no cursors, flags or counters. It only redraws labels, pictures and
// the two sliders from the loaded state, ending with the resume message.
void refreshMainScreen(Game& game) {
    ScreenModel& s = game.screens.main;
    const GameState& st = game.state;
    const TeamRecord& t = game.playerTeam();
    showTeamPanel(game);

    s.setText(main_screen::kMoney, numberText(st.money) + " i");
    s.setText(main_screen::kSeasonHeader, numberText(st.season) + "年目");
    s.setText(main_screen::kCourseText, courseText(game, st.round));
    s.setText(main_screen::kRoundTitle, roundCaption(game, st.round));
    s.setText(main_screen::kSecretarySpeech, saveMessages::kResume);

    s.setPicture(main_screen::kTeamPicture, game.teamPicture(st.playerTeam));
    s.setPicture(main_screen::kFirstDriverPicture, game.driverPicture(t.firstDriver));
    s.setPicture(main_screen::kSecondDriverPicture, game.driverPicture(t.secondDriver));
    s.setPicture(main_screen::kTestDriverPicture, game.driverPicture(t.testDriver));
    s.setPicture(main_screen::kSecretaryPicture, game.picture("hisyo.gif"));
    s.setPicture(main_screen::kCoursePicture, game.coursePicture(st.round));

    s.setValue(main_screen::kSetupSlider, st.setupSlider);
    game.screens.settings.setValue(settings_screen::kGameSpeed, st.gameSpeed);
}

void charge(Game& game, int amount) {
    // The difference is taken in double so toInt16 sees the true value before holding it to 16
    // bits. Money 100 charged 30 gives 70, and money 20 charged 50 gives -30, since nothing here
    // stops at zero.
    game.state.money = toInt16(static_cast<double>(game.state.money) - amount);
    showMoney(game);
}

void chargeDevelopmentFee(Game& game) {
    int16_t& money = game.state.money;
    // Money of 10 or less goes to 0 instead of negative: 25 becomes 15, and 7 becomes 0.
    money = money <= 10 ? 0 : static_cast<int16_t>(money - 10);
    showMoney(game);
}

void clearDriverRemarks(Game& game) {
    ScreenModel& s = game.screens.main;
    s.setText(main_screen::kFirstDriverSpeech, "");
    s.setText(main_screen::kSecondDriverSpeech, "");
    s.setText(main_screen::kTestDriverSpeech, "");
}

void showMoney(Game& game) {
    game.screens.main.setText(main_screen::kMoney, numberText(game.state.money) + " i");
}

void storeMainWindowPlace(Game& game) {
    // These are the fields returnFromRace reads to put the window back.
    game.state.mainTop = toInt16(game.screens.main.top());
    game.state.mainLeft = toInt16(game.screens.main.left());
}

void openSettings(Game& game) {
    // The place is stored before showForm so the settings window can be placed beside the main
    // one.
    storeMainWindowPlace(game);
    game.showForm(kSettingsForm);
    listSaveChoices(game); // the saves made since the window was last loaded
}

void askToSave(Game& game) {
    if (!game.ask("セーブしますか？"))
        return;
    openSettings(game);
    // Save is enabled only on this path. openSettings alone leaves the button's state as it is.
    game.screens.settings.setEnabled(settings_screen::kSave, true);
}

void registerMainScreenHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kMainForm, WindowEvent::Load, loadMainScreen);
    // The close box is refused, and the refusal event is routed to askToQuit instead of closing
    // the window.
    e.refuseCloseBox(kMainForm);
    e.on(kMainForm, WindowEvent::RefusedClose, askToQuit);
    e.on(kMainForm, main_screen::kSettings, openSettings);
    e.on(kMainForm, main_screen::kRaceReport, openRaceReport);
}

} // namespace velora
