/*
 * Runs a race weekend in a fixed order: the round's course sets the lap count, the arrays are
 * reset, qualifying runs, each lap runs, and then the race points are added into the season totals
 * before the aftermath begins. The observer is told between the steps and never changes the
 * outcome. setUpRace must come first because totalLaps bounds the lap loop.
 */
#include "engine/race/RaceWeekend.h"

#include "data/Basic.h"
#include "engine/GameWorld.h"
#include "engine/race/Qualifying.h"
#include "engine/race/RaceLap.h"
#include "engine/race/RaceRun.h"
#include "engine/season/RaceAftermath.h"

namespace velora {

void setUpRace(GameWorld& world) {
    RaceState& race = world.race;
    const CourseRecord& course = world.tables.courses.at(world.state.round);
    race.courseNo = course.courseNo;
    race.carCount = kCars;
    race.totalLaps = course.laps;
}

void resetRaceState(GameWorld& world) {
    RaceState& race = world.race;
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
}

void tallyRaceTotals(GameWorld& world) {
    Tables& t = world.tables;
    for (int d = 0; d < kDrivers; ++d) {
        int16_t& points = t.drivers.at(d).pointsHistory[0];
        // Drivers are done first, so that each team sum below already includes this race.
        points = addInt16(points, world.race.racePoints.at(d));
    }
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& team = t.teams.at(i);
        // Each team total is rebuilt from its three drivers' running totals, not added to.
        int16_t sum = t.drivers.at(team.firstDriver).pointsHistory[0];
        sum = addInt16(sum, t.drivers.at(team.secondDriver).pointsHistory[0]);
        sum = addInt16(sum, t.drivers.at(team.testDriver).pointsHistory[0]);
        team.pointsHistory[0] = sum;
    }
}

void runRace(RaceRun& run) {
    RaceState& race = run.race();
    setUpRace(run.world);
    resetRaceState(run.world);
    run.observer.weekendPrepared();
    runQualifying(run);
    run.observer.raceStarts();
    // Laps run with lapNo from 0 to totalLaps - 1, and runRaceLap sets the start gaps when it sees
    // 0. For example, totalLaps 3 runs laps 0, 1 and 2, and totalLaps 0 runs none.
    for (race.lapNo = 0; race.lapNo <= race.totalLaps - 1; ++race.lapNo)
        runRaceLap(run);
    run.observer.raceEnds();
    tallyRaceTotals(run.world);
    beginAftermath(run.world);
    run.observer.raceTallied();
}

} // namespace velora
