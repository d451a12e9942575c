/*
 * Runs a whole race weekend from the start button: it resets the race arrays, runs qualifying,
 * then every lap in order. At the finish it adds the race's points to the season totals and
 * returns to the management screen. The shared RaceState holds the lap counter and the step wait
 * that the speed slider also sets. The skip button turns the remaining waits off until the finish.
 */
#include "race/RaceWeekend.h"

#include "Game.h"
#include "data/Basic.h"
#include "race/Qualifying.h"
#include "race/RaceCars.h"
#include "race/RaceLap.h"
#include "race/RaceReportScreen.h"
#include "race/TimingBoard.h"
#include "screens/MainScreenControls.h"
#include "screens/RaceScreenControls.h"

namespace velora {

// The wait falls linearly with speed: 0 gives 1200 ms, 5 gives 200 and −5 gives 2200.
int stepWaitFor(int gameSpeed) {
    return 1200 - 200 * gameSpeed;
}

void prepareWeekend(Game& game) {
    const std::pair<ControlName, ControlName> headers[] = {
        {main_screen::kTeamHeader, race_screen::kTeamHeader},
        {main_screen::kEngineHeader, race_screen::kEngineHeader},
        {main_screen::kTyreHeader, race_screen::kTyreHeader},
        {main_screen::kSeasonHeader, race_screen::kSeasonHeader}};
    // The race window's header repeats the management screen's team, engine, tyre and season texts
    // as they read at this moment.
    for (const auto& [shown, copy] : headers)
        game.screens.race.setText(copy, game.screens.main.text(shown));
    RaceState& race = game.race;
    for (int k = 0; k < kCars; ++k) {
        race.order.at(k) = 0;
        race.pitCount.at(k) = 0;
        race.carState.at(k) = 0;
        race.totalTime.at(k) = 0;
        race.tyreWear.at(k) = 0;
        race.lastLapTime.at(k) = 0;
        race.prevTotal.at(k) = 0;
        // A stop asked for in the last seconds of a race, or for a car that retired
        // before it was served, belongs to that race: it must not cost the next one a lap.
        race.pitRequest.at(k) = false;
        race.pendingTyreRadio.at(k) = 0;
        race.pendingTyreEvent.at(k) = 0;
        for (int row = 0; row < 80; ++row)
            race.positionHistory.at(row).at(k) = 0;
    }
    race.startGap = 0;
    race.lapNo = 0;
    for (int i = 0; i < kDrivers; ++i) {
        race.driverStandingLines.at(i) = std::string(1, '0');
        race.racePoints.at(i) = 0;
    }
    race.orderLevel1 = 0;
    race.orderLevel2 = 0;
    // The last race's report is gone once the next weekend starts.
    game.unloadForm(kRaceReportForm);
    // The record is started with race.totalLaps, so runRaceWeekend must set the lap count before
    // calling this.
    game.raceRecord.start(game.state.round, race.totalLaps);
    game.screens.main.setEnabled(main_screen::kRaceReport, false);
}

void skipToResult(Game& game) {
    ScreenModel& s = game.screens.race;
    s.setEnabled(race_screen::kSkip, false);
    for (const auto& seat : kOrderButtons)
        for (ControlName button : seat)
            s.setEnabled(button, false);
    game.skipWaits(true);
}

void tallyRaceTotals(Game& game) {
    Tables& t = game.tables;
    for (int d = 0; d < kDrivers; ++d) {
        // Slot 0 of each driver's points history gets this race's points on top of what it holds,
        // with each sum made through addInt16.
        int16_t& points = t.drivers.at(d).pointsHistory[0];
        points = addInt16(points, game.race.racePoints.at(d));
    }
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& team = t.teams.at(i);
        // A team's total is rebuilt, not increased: it is the sum of its first, second and test
        // drivers' slot-0 totals after the loop above, e.g. 10 + 4 + 0 = 14, so the driver loop
        // must run first.
        int16_t sum = t.drivers.at(team.firstDriver).pointsHistory[0];
        sum = addInt16(sum, t.drivers.at(team.secondDriver).pointsHistory[0]);
        sum = addInt16(sum, t.drivers.at(team.testDriver).pointsHistory[0]);
        team.pointsHistory[0] = sum;
    }
}

void runRaceWeekend(Game& game) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    s.setEnabled(race_screen::kStart, false);
    s.setEnabled(race_screen::kSkip, true);
    s.setEnabled(race_screen::kReport, true);
    const CourseRecord& course = game.tables.courses.at(game.state.round);
    race.courseNo = course.courseNo;
    race.carCount = kCars;
    race.totalLaps = course.laps;
    race.stepWait = static_cast<int16_t>(stepWaitFor(game.state.gameSpeed));

    prepareWeekend(game);
    s.setVisible(kGapLabel, false);
    resetBoardFrame(game);
    runQualifying(game);

    s.setText(kStatusLabel, "START!");
    game.waitMs(race.stepWait);
    resetBoardFrame(game);

    // Laps run from 0 to totalLaps − 1, so a 50-lap course runs 50 laps and a course with no laps
    // runs none; lapNo is left at totalLaps.
    for (race.lapNo = 0; race.lapNo <= race.totalLaps - 1; ++race.lapNo) {
        runRaceLap(game);
        // While skipping, the report is refreshed only once, after the finish.
        if (!game.skippingWaits())
            refreshRaceReport(game);
    }
    // A skipped race shows its end as a watched one does, waits and all.
    game.skipWaits(false);
    game.raceRecord.finish();
    refreshRaceReport(game);
    s.setEnabled(race_screen::kSkip, false);

    s.setText(kStatusLabel, "GOAL!");
    tallyRaceTotals(game);
    game.screens.main.setEnabled(main_screen::kRaceReport, true);
    // The finish stays on screen five seconds before the window closes; the race report button was
    // enabled just before, so it is ready on return.
    game.waitMs(5000);
    game.showForm(kMainForm);
    game.unloadForm(kPointsForm);
    game.unloadForm(kRaceForm);
}

} // namespace velora
