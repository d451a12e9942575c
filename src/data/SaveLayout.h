#pragma once
// The order of the values in data.if1. A value's meaning is its line number, so
// this one list drives both the writer and the reader: each field is handed to
// the visitor in file order. The visitor provides
//   integer(int16_t&, lo, hi), longInt(int32_t&, lo, hi), real(double&),
//   factor(double&), wholeIndex(double&, lo, hi) and text(std::string&).
//
// What a file may hold. The reader refuses a file with a value the game can never
// write (the secretary names its line); whatever it accepts, the game plays. A
// missing line reads as 0 or the empty text, so 0 is inside every range.
//
//   field                                   accepted        why
//   every Integer not listed below          -32768..32767   no rule indexes with it
//   driver teamHistory                      0..11           team table index
//   team firstDriver, secondDriver          0..19           car numbers: race seats
//                                                           only ever hold drivers 0..19
//   team testDriver                         0..30           a test driver 20..29, 30 for
//                                                           none, 0 while seats are
//                                                           signed; contracts index by it
//   team tyreMaker (rounded)                0..5            tyre table index
//   team engineHistory (rounded)            0..13           engine table index
//   course courseNo                         0..17           the race and the test lap
//                                                           take their course by it
//   course laps                             0..80           the race keeps places
//                                                           for 80 laps; the longest
//                                                           race has 78
//   course straightMs, cornerMs             0..3600000      an hour; the longest is 68000
//   course recordLapMs                      any Long        only shown and compared
//   playerTeam                              0..9            10 only before a team is
//                                                           bought, and the game asks to
//                                                           save only after that
//   season                                  0..32767        0 before the first set-up
//   round                                   0..17           course table index
//   setupSlider, gameSpeed                  their sliders' ranges
//   Doubles the game computes with          -1e6..1e6       development and pace orders
//     (condition, driver and supplier                       have no floor, but stay
//     factors, battleRating, devSkill,                      within a few thousand of 1
//     chassisFactor, set-ups, gearboxRisk)                  even after 32767 seasons
//   Doubles no rule reads (spare*)          any finite      kept as written
//
// Doubles and Longs are bounded so that no product in the lap-time model can reach
// infinity; lap times and prices are still converted with saturating conversions.
#include "data/GameState.h"
#include "data/Tables.h"

#include <cstdint>
#include <limits>

namespace velora {

constexpr int kSaveLines = 3396;
constexpr int kSavedHistory = 20; // history entries 0..19; entry 20 is never saved
constexpr int kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<int16_t>::max();
constexpr long long kInt32Min = std::numeric_limits<int32_t>::min();
constexpr long long kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int kMinGameSpeed = -5;
constexpr int kMaxGameSpeed = 5;
constexpr int kMaxRaceLaps = 80;
constexpr int kMaxCoursePartMs = 3600000;
constexpr double kMaxFactor = 1e6;

template <class Visitor> void visitSaveLayout(Tables& tables, GameState& state, Visitor& v) {
    auto eachDriver = [&](auto field) {
        for (int d = 0; d < kDrivers; ++d)
            field(tables.drivers[d]);
    };
    auto eachTeam = [&](auto field) {
        for (int t = 0; t < kTeams; ++t)
            field(tables.teams[t]);
    };

    eachDriver([&](DriverRecord& d) { v.integer(d.driverNo, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.text(d.name); });
    eachDriver([&](DriverRecord& d) { v.text(d.nationality); });
    eachDriver([&](DriverRecord& d) { v.integer(d.age, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.integer(d.conditionTrend, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.integer(d.spareWord, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.factor(d.condition); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareReal); });
    eachDriver([&](DriverRecord& d) { v.text(d.profileNote); });
    eachDriver([&](DriverRecord& d) { v.factor(d.straightFactor); });
    eachDriver([&](DriverRecord& d) { v.factor(d.cornerFactor); });
    eachDriver([&](DriverRecord& d) { v.integer(d.paceLevel, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareRatio); });
    eachDriver([&](DriverRecord& d) { v.factor(d.battleRating); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareRating); });
    eachDriver([&](DriverRecord& d) { v.factor(d.devSkill); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachDriver([&](DriverRecord& d) { v.integer(d.pointsHistory[k], kInt16Min, kInt16Max); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachDriver([&](DriverRecord& d) { v.integer(d.teamHistory[k], 0, kTeamEntries - 1); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachDriver([&](DriverRecord& d) { v.text(d.recordHistory[k]); });

    eachTeam([&](TeamRecord& t) { v.integer(t.teamNo, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.text(t.name); });
    eachTeam([&](TeamRecord& t) { v.text(t.country); });
    eachTeam([&](TeamRecord& t) { v.integer(t.firstCarTag, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.secondCarTag, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.wholeIndex(t.tyreMaker, 0, kTyreEntries - 1); });
    eachTeam([&](TeamRecord& t) { v.real(t.spareFactor); });
    eachTeam([&](TeamRecord& t) { v.integer(t.spareA, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.spareB, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.factor(t.chassisFactor); });
    eachTeam([&](TeamRecord& t) { v.factor(t.straightSetup); });
    eachTeam([&](TeamRecord& t) { v.factor(t.cornerSetup); });
    eachTeam([&](TeamRecord& t) { v.factor(t.gearboxRisk); });
    eachTeam([&](TeamRecord& t) { v.integer(t.raceEntryFlag, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitPlanCount, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.firstDriver, 0, kRaceDrivers - 1); });
    eachTeam([&](TeamRecord& t) { v.integer(t.secondDriver, 0, kRaceDrivers - 1); });
    eachTeam([&](TeamRecord& t) { v.integer(t.testDriver, 0, kDrivers); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap1, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap2, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap3, kInt16Min, kInt16Max); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.text(t.recordHistory[k]); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.wholeIndex(t.engineHistory[k], 0, kEngineEntries - 1); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.integer(t.pointsHistory[k], kInt16Min, kInt16Max); });

    auto suppliers = [&](auto& table, int count) {
        for (int i = 0; i < count; ++i)
            v.integer(table[i].price, kInt16Min, kInt16Max);
        for (int i = 0; i < count; ++i)
            v.text(table[i].name);
        for (int i = 0; i < count; ++i)
            v.factor(table[i].straightFactor);
        for (int i = 0; i < count; ++i)
            v.factor(table[i].cornerFactor);
        for (int i = 0; i < count; ++i)
            v.factor(table[i].devFactor);
    };
    suppliers(tables.engines, kEngines);
    suppliers(tables.tyres, kTyres);

    auto& courses = tables.courses;
    for (int c = 0; c < kRounds; ++c)
        v.integer(courses[c].courseNo, 0, kRounds - 1);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].country);
    for (int c = 0; c < kRounds; ++c)
        v.integer(courses[c].laps, 0, kMaxRaceLaps);
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].straightMs, 0, kMaxCoursePartMs);
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].cornerMs, 0, kMaxCoursePartMs);
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].recordLapMs, kInt32Min, kInt32Max);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].recordDriver);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].recordTeam);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].recordEngine);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].recordSeason);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].description);
    for (int c = 0; c < kRounds; ++c)
        v.integer(courses[c].recordFlag, kInt16Min, kInt16Max);

    v.integer(state.mainScreenReady, kInt16Min, kInt16Max);
    v.integer(state.playerTeam, 0, kTeams - 1);
    v.integer(state.raceDriverNos[0], kInt16Min, kInt16Max);
    v.integer(state.raceDriverNos[1], kInt16Min, kInt16Max);
    v.integer(state.season, 0, kInt16Max);
    v.integer(state.money, kInt16Min, kInt16Max);
    v.integer(state.round, 0, kRounds - 1);
    v.integer(state.dialogueStep, kInt16Min, kInt16Max);
    v.integer(state.setupSlider, kSetupSliderMin, kSetupSliderMax);
    v.integer(state.gameSpeed, kMinGameSpeed, kMaxGameSpeed);
}

} // namespace velora
