/*
 * Lists every value of data.if1 in file order through one template, so the writer and the reader
 * cannot disagree on it. Drivers come first, with each field given for all drivers before the next
 * field, then the teams in the same way. Then come the engine table, the tyre table, the courses
 * and, last, ten values of the season state. Adding, removing or reordering any field shifts every
 * later line, so files written before the change are read into the wrong fields.
 */
#pragma once
// The order of the values in data.if1. A value's meaning is its line number, so
// this one list drives both the writer and the reader: each field is handed to
// the visitor in file order. The visitor provides
//   integer(int16_t&, lo, hi), longInt(int32_t&), real(double&),
//   wholeIndex(double&, lo, hi) and text(std::string&).
// The bounds name the values a field may hold because the game uses it as a
// table index; a reader refuses a file that breaks them instead of letting a
// later screen index past a table.
#include "data/GameState.h"
#include "data/Tables.h"
#include "screens/Forms.h"

#include <cstdint>
#include <limits>

namespace velora {

constexpr int kSaveLines = 3396;
constexpr int kSavedHistory = 20; // history entries 0..19; entry 20 is never saved
constexpr int kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<int16_t>::max();
// The allowed range of the game speed slider, the last value in the file.
constexpr int kMinGameSpeed = -5;
constexpr int kMaxGameSpeed = 5;

// Passes each field as a reference, so the same walk lets a writer read the values and a reader
// store into them.
template <class Visitor> void visitSaveLayout(Tables& tables, GameState& state, Visitor& v) {
    // Runs one field over every driver before the next field starts, so the file is column-major:
    // driver d's number is line d and its name is line kDrivers + d, counting from 0.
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
    eachDriver([&](DriverRecord& d) { v.real(d.condition); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareReal); });
    eachDriver([&](DriverRecord& d) { v.text(d.profileNote); });
    eachDriver([&](DriverRecord& d) { v.real(d.straightFactor); });
    eachDriver([&](DriverRecord& d) { v.real(d.cornerFactor); });
    eachDriver([&](DriverRecord& d) { v.integer(d.paceLevel, kInt16Min, kInt16Max); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareRatio); });
    eachDriver([&](DriverRecord& d) { v.real(d.battleRating); });
    eachDriver([&](DriverRecord& d) { v.real(d.spareRating); });
    eachDriver([&](DriverRecord& d) { v.real(d.devSkill); });
    // Histories go entry by entry: entry 0 of every driver, then entry 1 of every driver, up to
    // entry kSavedHistory - 1.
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
    // The tyre maker is held as a double but is used as an index, so it must be a whole number
    // from 0 to kTyreEntries - 1.
    eachTeam([&](TeamRecord& t) { v.wholeIndex(t.tyreMaker, 0, kTyreEntries - 1); });
    eachTeam([&](TeamRecord& t) { v.real(t.spareFactor); });
    eachTeam([&](TeamRecord& t) { v.integer(t.spareA, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.spareB, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.real(t.chassisFactor); });
    eachTeam([&](TeamRecord& t) { v.real(t.straightSetup); });
    eachTeam([&](TeamRecord& t) { v.real(t.cornerSetup); });
    eachTeam([&](TeamRecord& t) { v.real(t.gearboxRisk); });
    eachTeam([&](TeamRecord& t) { v.integer(t.raceEntryFlag, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitPlanCount, kInt16Min, kInt16Max); });
    // Each seat must name a row of the driver table, 0 to kDriverEntries - 1.
    eachTeam([&](TeamRecord& t) { v.integer(t.firstDriver, 0, kDriverEntries - 1); });
    eachTeam([&](TeamRecord& t) { v.integer(t.secondDriver, 0, kDriverEntries - 1); });
    eachTeam([&](TeamRecord& t) { v.integer(t.testDriver, 0, kDriverEntries - 1); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap1, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap2, kInt16Min, kInt16Max); });
    eachTeam([&](TeamRecord& t) { v.integer(t.pitLap3, kInt16Min, kInt16Max); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.text(t.recordHistory[k]); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.wholeIndex(t.engineHistory[k], 0, kEngineEntries - 1); });
    for (int k = 0; k < kSavedHistory; ++k)
        eachTeam([&](TeamRecord& t) { v.integer(t.pointsHistory[k], kInt16Min, kInt16Max); });

    // Each supplier table is written as five columns, one after another: all prices, all names,
    // then the three factors. The engine table comes before the tyre table.
    auto suppliers = [&](auto& table, int count) {
        for (int i = 0; i < count; ++i)
            v.integer(table[i].price, kInt16Min, kInt16Max);
        for (int i = 0; i < count; ++i)
            v.text(table[i].name);
        for (int i = 0; i < count; ++i)
            v.real(table[i].straightFactor);
        for (int i = 0; i < count; ++i)
            v.real(table[i].cornerFactor);
        for (int i = 0; i < count; ++i)
            v.real(table[i].devFactor);
    };
    suppliers(tables.engines, kEngines);
    suppliers(tables.tyres, kTyres);

    // There is one course per round, and each field runs over all kRounds courses before the next
    // field.
    auto& courses = tables.courses;
    for (int c = 0; c < kRounds; ++c)
        v.integer(courses[c].courseNo, kInt16Min, kInt16Max);
    for (int c = 0; c < kRounds; ++c)
        v.text(courses[c].country);
    for (int c = 0; c < kRounds; ++c)
        v.integer(courses[c].laps, kInt16Min, kInt16Max);
    // The three times in milliseconds use longInt because they are 32-bit values.
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].straightMs);
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].cornerMs);
    for (int c = 0; c < kRounds; ++c)
        v.longInt(courses[c].recordLapMs);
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

    // The state block is last, and each value in it appears once.
    v.integer(state.mainScreenReady, kInt16Min, kInt16Max);
    // The upper bound kNoTeam admits a game that has no team chosen yet, which is the state
    // beginNewGame sets.
    v.integer(state.playerTeam, 0, kNoTeam);
    v.integer(state.raceDriverNos[0], kInt16Min, kInt16Max);
    v.integer(state.raceDriverNos[1], kInt16Min, kInt16Max);
    v.integer(state.season, kInt16Min, kInt16Max);
    v.integer(state.money, kInt16Min, kInt16Max);
    // The round is an index into the course table, so it runs from 0 to kRounds - 1.
    v.integer(state.round, 0, kRounds - 1);
    v.integer(state.dialogueStep, kInt16Min, kInt16Max);
    // These are the bounds loadMainScreen gives to the main screen's Slider1.
    v.integer(state.setupSlider, kSetupSliderMin, kSetupSliderMax);
    v.integer(state.gameSpeed, kMinGameSpeed, kMaxGameSpeed);
}

} // namespace velora
