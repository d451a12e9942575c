/*
 * Presents a race weekend in the race window. WatchedRace is the RaceObserver handed to its own
 * RaceRun: each hook the run calls draws that step on the board, car panels, commentary and radio
 * labels, and waits stepWait between steps. runRaceWeekend sets the buttons and the step wait,
 * then runs the race through run(). prepareWeekend resets the state and fires only
 * weekendPrepared, on a temporary. skipToResult turns on skipping; the hooks check it to leave out
 * orders and per-lap report refreshes until raceEnds turns waiting back on.
 */
#include "presentation/race/WatchedRace.h"

#include "data/Basic.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceWeekend.h"
#include "presentation/Game.h"
#include "presentation/race/CarPanel.h"
#include "presentation/race/Commentary.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/RaceRecording.h"
#include "presentation/race/RaceReportScreen.h"
#include "presentation/race/RaceWords.h"
#include "presentation/race/RadioLines.h"
#include "presentation/race/TimingBoard.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora {
namespace {

void showPlayerDrivers(Game& game) {
    const TeamRecord& team = game.playerTeam();
    ScreenModel& s = game.screens.race;
    s.setPicture(race_screen::kDriverPicture[0], game.driverPicture(team.firstDriver));
    s.setPicture(race_screen::kDriverPicture[1], game.driverPicture(team.secondDriver));
    s.setText(race_screen::kDriverName[0], game.driver(team.firstDriver).name);
    s.setText(race_screen::kDriverName[1], game.driver(team.secondDriver).name);
}

void announceSlot(Game& game, int rank, int firstDriverSlot, int secondDriverSlot) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    const int car = race.order.at(rank);
    const std::string& driver = driverName(game, car);
    const std::string& team = teamName(game, car);
    // Records move between entries (seat exchanges, the test-driver shuffle): the
    // player's drivers are known by their driver numbers, not by their car numbers.
    const auto& nos = game.state.raceDriverNos;
    // The pole gets its own commentary only when its driver number is one of the player's two race
    // drivers. Every other slot gets the grid line.
    const int16_t no = game.tables.drivers.at(car).driverNo;
    if (rank == 0 && (no == nos[0] || no == nos[1]))
        s.setText(kCommentary, poleCommentary(team, driver));
    else
        s.setText(kCommentary, gridCommentary(rank, team, driver));

    const int seat = playerSeat(game, car);
    if (seat >= 0)
        s.setText(radioLabel(seat), qualifyingRadio(rank));
    // Once the first driver's slot is known, the second driver may have beaten him.
    if (seat == 0 && secondDriverSlot >= 0 && secondDriverSlot < firstDriverSlot)
        s.setText(radioLabel(1), outQualifiedRadio(driverName(game, playerCar(game, 1))));
}

void enableOrders(ScreenModel& s, bool enabled) {
    // kOrderButtons holds one row of buttons per seat, and both rows change together.
    for (const auto& seat : kOrderButtons)
        for (ControlName button : seat)
            s.setEnabled(button, enabled);
}

} // namespace

// game_ is declared before run_, so it is bound before RaceRun is built with the game and this
// observer.
WatchedRace::WatchedRace(Game& game) : game_(game), run_{game, game, *this} {}

void WatchedRace::weekendPrepared() {
    // The last race's report is gone once the next weekend starts.
    game_.unloadForm(kRaceReportForm);
    game_.raceRecord.start(game_.state.round, game_.race.totalLaps);
    game_.screens.main.setEnabled(main_screen::kRaceReport, false);
    game_.screens.race.setVisible(kGapLabel, false);
    resetBoardFrame(game_);
}

void WatchedRace::qualifyingStarts() {
    game_.screens.race.setText(kStatusLabel, "予選");
    showPlayerDrivers(game_);
}

void WatchedRace::gridSlotFound(int rank, int firstSlot, int secondSlot) {
    showGapLabel(game_, rank, true);
    announceSlot(game_, rank, firstSlot, secondSlot);
    showBoardRow(game_, rank);
}

void WatchedRace::carPanel(int rank, PanelView view) {
    showCarPanel(game_, rank, view);
}

void WatchedRace::gridSlotShown(int rank) {
    ScreenModel& s = game_.screens.race;
    const int seat = playerSeat(game_, game_.race.order.at(rank));
    if (seat >= 0)
        s.setText(positionLabel(seat), numberText(rank + 1));
    // The gap label is hidden again after each slot, because showGapLabel sets its text but never
    // its visibility.
    s.setVisible(kGapLabel, false);
}

void WatchedRace::gridSet() {
    recordGrid(game_);
}

void WatchedRace::raceStarts() {
    ScreenModel& s = game_.screens.race;
    for (const char* line : kStartCountdown) {
        s.setText(kCommentary, line);
        // Each countdown line stays on screen for one step wait.
        game_.waitMs(game_.race.stepWait);
    }
    // After a skip the race runs to its end untouched: no orders.
    if (!game_.skippingWaits())
        enableOrders(s, true);
    s.setText(kStatusLabel, "START!");
    game_.waitMs(game_.race.stepWait);
    // Clears the board so the grid rows no longer show once the race is under way.
    resetBoardFrame(game_);
}

void WatchedRace::lapStarts() {
    const RaceState& race = game_.race;
    ScreenModel& s = game_.screens.race;
    s.setText(kCommentary, " ");
    // With totalLaps 60 and lapNo 0, the label shows "60/60".
    s.setText(kStatusLabel,
              numberText(race.totalLaps - race.lapNo) + "/" + numberText(race.totalLaps));
    resetBoardFrame(game_);
}

void WatchedRace::carTimed(int rank, bool newCourseRecord, bool newBest) {
    showBoardRow(game_, rank);
    showChangeMark(game_, rank);
    const int car = game_.race.order.at(rank);
    if (newCourseRecord)
        showCourseRecord(game_);
    showPlayerLap(game_, car, newBest);
    showGapLabel(game_, rank, false);
}

void WatchedRace::carSpeaks(int rank, std::optional<int> pitLine) {
    sayWords(game_, rank, pitLine);
}

void WatchedRace::carPlaced(int rank, bool shownRunning) {
    recordPresentedCar(game_, rank, shownRunning);
    const int seat = playerSeat(game_, game_.race.order.at(rank));
    if (seat < 0)
        return;
    ScreenModel& s = game_.screens.race;
    s.setText(positionLabel(seat), numberText(rank + 1));
    // Both seats are checked each time a player's car is placed. A retired team-mate's label is
    // reset to "R" and his order buttons stay off, even after the other car's place is written.
    for (int other = 0; other < 2; ++other) {
        if (!isRetired(game_, playerCar(game_, other)))
            continue;
        s.setText(positionLabel(other), "R");
        for (ControlName button : kOrderButtons[other])
            s.setEnabled(button, false);
    }
}

void WatchedRace::lapEnds() {
    showLiveStandings(game_);
    // While skipping, the report is not refreshed each lap; raceEnds refreshes it once at the end.
    if (!game_.skippingWaits())
        refreshRaceReport(game_);
}

void WatchedRace::raceEnds() {
    // A skipped race shows its end as a watched one does, waits and all.
    game_.skipWaits(false);
    game_.raceRecord.finish();
    refreshRaceReport(game_);
    ScreenModel& s = game_.screens.race;
    s.setEnabled(race_screen::kSkip, false);
    s.setText(kStatusLabel, "GOAL!");
}

void WatchedRace::raceTallied() {
    game_.screens.main.setEnabled(main_screen::kRaceReport, true);
    // The results stay on screen for five seconds, then the management screen returns and the
    // points and race windows unload.
    game_.waitMs(5000);
    game_.showForm(kMainForm);
    game_.unloadForm(kPointsForm);
    game_.unloadForm(kRaceForm);
}

int stepWaitFor(int gameSpeed) {
    // Speed -5 gives 2200, 0 gives 1200 and 5 gives 200, so every speed in -5..5 keeps the wait
    // positive and within int16_t.
    return 1200 - 200 * gameSpeed;
}

namespace {

// The race window's copies of the management screen's headers.
void copyHeaders(Game& game) {
    const std::pair<ControlName, ControlName> headers[] = {
        {main_screen::kTeamHeader, race_screen::kTeamHeader},
        {main_screen::kEngineHeader, race_screen::kEngineHeader},
        {main_screen::kTyreHeader, race_screen::kTyreHeader},
        {main_screen::kSeasonHeader, race_screen::kSeasonHeader}};
    // Each race header copies whatever text the management screen shows at this moment.
    for (const auto& [shown, copy] : headers)
        game.screens.race.setText(copy, game.screens.main.text(shown));
}

} // namespace

void prepareWeekend(Game& game) {
    copyHeaders(game);
    resetRaceState(game);
    // A temporary observer fires just the weekendPrepared hook; no race runs here.
    WatchedRace(game).weekendPrepared();
}

void skipToResult(Game& game) {
    ScreenModel& s = game.screens.race;
    s.setEnabled(race_screen::kSkip, false);
    // Turns off the order buttons that raceStarts enabled, so no order can be given once skipping
    // begins.
    enableOrders(s, false);
    game.skipWaits(true);
}

void runRaceWeekend(Game& game) {
    ScreenModel& s = game.screens.race;
    // Start stays disabled for the whole run, while Skip and Report are enabled. raceEnds disables
    // Skip again.
    s.setEnabled(race_screen::kStart, false);
    s.setEnabled(race_screen::kSkip, true);
    s.setEnabled(race_screen::kReport, true);
    game.race.stepWait = static_cast<int16_t>(stepWaitFor(game.state.gameSpeed));
    copyHeaders(game);
    WatchedRace watched(game);
    // runRace drives the race through the RaceRun held by watched, which calls back into its
    // hooks.
    runRace(watched.run());
}

} // namespace velora
