#pragma once
// The five game tables. Field order and widths follow the save file, which dumps
// these records field by field; keep them in this order.
#include <array>
#include <cstdint>
#include <string>

namespace velora {

constexpr int kHistoryLen = 21; // entry 0 = this season, n = n seasons back

constexpr int kDriverEntries = 42;
constexpr int kTeamEntries = 12;
constexpr int kEngineEntries = 14;
constexpr int kTyreEntries = 6;
constexpr int kCourseEntries = 19;

constexpr int kNoTeam = 10;
constexpr int kNoDriver = 40;
constexpr int kNoEngine = 12;
constexpr int kNoTyre = 4;
constexpr int kTeams = 10;                 // teams 0..9 play
constexpr int kDrivers = 30;               // drivers 0..29 exist
constexpr int kDriverSlots = kDrivers + 1; // per-driver arrays: 0..29 and one spare
constexpr int kTeamSlots = kTeams + 1;     // per-team arrays: 0..9 and one spare
constexpr int kRaceDrivers = 20;           // drivers 0..19 race; 20..29 are the test-driver pool
constexpr int kEngines = 12;
constexpr int kTyres = 4;
constexpr int kRounds = 18;

struct DriverRecord {
    int16_t driverNo = 0;
    std::string name;
    std::string nationality;
    std::array<int16_t, kHistoryLen> teamHistory{};
    int16_t age = 0;
    int16_t conditionTrend = 0; // 0 improving, 1 declining
    int16_t spareWord = 0;
    double condition = 0;
    double spareReal = 0;
    std::string profileNote;
    double straightFactor = 0;
    double cornerFactor = 0;
    int16_t paceLevel = 0;
    double spareRatio = 0;
    double battleRating = 0;
    double spareRating = 0;
    double devSkill = 0;
    std::array<int16_t, kHistoryLen> pointsHistory{};
    std::array<std::string, kHistoryLen> recordHistory{};
};

struct TeamRecord {
    int16_t teamNo = 0;
    std::string name;
    std::string country;
    int16_t firstDriver = 0;
    int16_t secondDriver = 0;
    int16_t testDriver = 0;
    int16_t spareShort1 = 0;
    int16_t spareCount = 0;
    int16_t firstCarTag = 0;
    int16_t secondCarTag = 0;
    std::array<double, kHistoryLen> engineHistory{}; // whole-valued maker indices
    double tyreMaker = 0;                            // whole-valued maker index
    double spareFactor = 0;
    int16_t spareA = 0;
    int16_t spareB = 0;
    std::array<int16_t, kHistoryLen> pointsHistory{};
    double chassisFactor = 0;
    double straightSetup = 0;
    double cornerSetup = 0;
    double gearboxRisk = 0;
    int16_t raceEntryFlag = 0;
    int16_t pitLap1 = 0;
    int16_t pitLap2 = 0;
    int16_t pitLap3 = 0;
    int16_t pitWork = 0;
    int16_t pitPlanCount = 0;
    std::array<std::string, kHistoryLen> recordHistory{};
};

// Engine and tyre makers share one layout. A tyre's straightFactor works on the
// corner part of the lap and its cornerFactor on the straight part.
struct SupplierRecord {
    int16_t price = 0;
    std::string name;
    double straightFactor = 0;
    double cornerFactor = 0;
    double devFactor = 0;
};
using EngineRecord = SupplierRecord;
using TyreRecord = SupplierRecord;

struct CourseRecord {
    int16_t courseNo = 0;
    std::string country;
    int16_t laps = 0;
    int32_t straightMs = 0;
    int32_t cornerMs = 0;
    int32_t recordLapMs = 0;
    std::string recordDriver;
    std::string recordTeam;
    std::string recordEngine;
    std::string recordSeason;
    std::string description;
    int16_t recordFlag = 0;
};

struct Tables {
    std::array<DriverRecord, kDriverEntries> drivers{};
    std::array<TeamRecord, kTeamEntries> teams{};
    std::array<EngineRecord, kEngineEntries> engines{};
    std::array<TyreRecord, kTyreEntries> tyres{};
    std::array<CourseRecord, kCourseEntries> courses{};
};

} // namespace velora
