/*
 * Compares a car's lastLapTime with a stored best. When the lap is shorter, it overwrites that
 * best and sets the car's commentary and radio codes. The course record lives in the course table
 * and the player's bests in the race state.
 */
#include "engine/race/LapRecords.h"

#include "data/Basic.h"
#include "engine/GameWorld.h"
#include "engine/race/EventCodes.h"
#include "engine/race/RaceCars.h"

namespace velora {

bool setCourseRecord(GameWorld& world, int car) {
    RaceState& race = world.race;
    CourseRecord& course = world.tables.courses.at(race.courseNo);
    // Only a strictly shorter lap counts: a lap equal to the record leaves the record and its
    // holder unchanged.
    if (race.lastLapTime.at(car) >= course.recordLapMs)
        return false;
    const int t = teamOfCar(world, car);
    course.recordLapMs = race.lastLapTime.at(car);
    course.recordDriver = driverName(world, car);
    course.recordTeam = world.tables.teams.at(t).name;
    course.recordEngine = world.tables.engines.at(world.engineOf(t)).name;
    course.recordSeason = numberText(world.state.season);
    race.eventCode.at(car) = kCourseRecordCode;
    race.radioCode.at(car) = kCourseRecordCode;
    return true;
}

bool notePlayerBest(GameWorld& world, int car) {
    const int seat = playerSeat(world, car);
    if (seat < 0 || isRetired(world, car))
        return false;
    RaceState& race = world.race;
    const int32_t lap = race.lastLapTime.at(car);
    int32_t& best = seat == 0 ? race.bestLap1 : race.bestLap2;
    // On lap 0 the lap is simply taken as the best, with no code set, since there is nothing to
    // beat yet.
    if (race.lapNo == 0) {
        best = lap;
        return true;
    }
    if (lap >= best)
        return false;
    best = lap;
    race.eventCode.at(car) = kPersonalBestCode;
    race.radioCode.at(car) = kPersonalBestCode;
    return true;
}

} // namespace velora
