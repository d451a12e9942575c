/*
 * Fills a GameWorld's tables from constant seed arrays: drivers, teams, courses, tyre makers and
 * engine makers. Each seed row is copied field by field into the table row of the same index.
 * Fields the fills do not name keep whatever the world already held. createWorld runs the five
 * fills, and none of them draws a random number, so the result depends only on these arrays and
 * the tables' earlier contents.
 */
#include "engine/World.h"

#include "engine/GameWorld.h"

#include <array>

namespace velora {

namespace {

// One driver's opening values. team is the index of his first team; it is written into
// teamHistory[0], which teamOfCar and lapInputsFor read as his current team.
struct DriverSeed {
    const char* name;
    const char* nationality;
    int16_t team;
    int16_t age;
    int16_t trend;
    double condition;
    double straight;
    double corner;
    double spareRating;
};

// Drivers 0..19 race; 20..29 are the test-driver pool. Driver 4's nationality
// really is the text "10" and his age 70, and driver 21 carries 0.7 where all
// others carry 10: saved games hold these values, so they stay.
constexpr std::array<DriverSeed, kDrivers> kDriverSeeds{{
    {"アーベル", "ドイツ", 0, 25, 0, 1.003, 1.001, 1.001, 10},
    {"ロドリゴ", "ブラジル", 0, 25, 1, 1.003, 1.003, 1.002, 10},
    {"カスティア", "コロンビア", 1, 25, 0, 1.005, 1.002, 1.003, 10},
    {"ブレンナー", "ドイツ", 1, 25, 0, 1.004, 1.003, 1.003, 10},
    {"オルソン", "10", 2, 70, 1, 1.004, 1.006, 1.004, 10},
    {"ヴィルタ", "フィンランド", 2, 25, 0, 1.005, 1.003, 1.002, 10},
    {"マドリガル", "スペイン", 3, 25, 0, 1.005, 1.003, 1.003, 10},
    {"フォンタナ", "イタリア", 3, 25, 0, 1.004, 1.002, 1.003, 10},
    {"ハーグリーヴ", "イギリス", 4, 25, 0, 1.005, 1.003, 1.002, 10},
    {"タカミネ", "日本", 4, 25, 0, 1.006, 1.002, 1.004, 10},
    {"ロッシーニ", "イタリア", 5, 25, 0, 1.004, 1.003, 1.004, 10},
    {"サントーロ", "ブラジル", 5, 25, 0, 1.007, 1.005, 1.004, 10},
    {"ケリガン", "オーストラリア", 6, 25, 0, 1.005, 1.003, 1.002, 10},
    {"ヴァイスル", "オーストリア", 6, 22, 0, 1.007, 1.004, 1.005, 10},
    {"モレイラ", "ブラジル", 7, 22, 0, 1.007, 1.004, 1.004, 10},
    {"デュポワ", "フランス", 7, 22, 1, 1.005, 1.005, 1.004, 10},
    {"クラウゼン", "ドイツ", 8, 22, 0, 1.006, 1.003, 1.004, 10},
    {"ベルトーニ", "イタリア", 8, 22, 0, 1.006, 1.005, 1.004, 10},
    {"カルデリ", "イタリア", 9, 22, 0, 1.006, 1.005, 1.006, 10},
    {"ナジュ", "ハンガリー", 9, 22, 0, 1.006, 1.006, 1.005, 10},
    {"ペレイロ", "ブラジル", 0, 22, 0, 1.009, 1.002, 1.002, 10},
    {"ルフェーヴル", "フランス", 0, 21, 0, 1.007, 1.003, 1.001, 0.7},
    {"ウィンストン", "イギリス", 1, 22, 0, 1.007, 1.001, 1.004, 10},
    {"ガルニエ", "フランス", 1, 22, 0, 1.009, 1.002, 1.004, 10},
    {"シュタイン", "ドイツ", 1, 22, 0, 1.007, 1.003, 1.001, 10},
    {"オリヴェイラ", "ブラジル", 2, 22, 0, 1.007, 1.004, 1.001, 10},
    {"エイブラム", "?????", 3, 22, 0, 1.008, 1.004, 1.003, 10},
    {"コーベット", "?????", 3, 22, 0, 1.007, 1.003, 1.003, 10},
    {"ミルトン", "????", 4, 20, 0, 1.009, 1.003, 1.003, 10},
    {"ラスムス", "???", 4, 22, 0, 1.009, 1.003, 1.002, 10},
}};

// One team's opening values. first, second and test are driver indices for its seats, and carTag
// goes to both car tags. engine and tyre index the engine and tyre seeds and are stored as doubles
// in the team record.
struct TeamSeed {
    const char* name;
    const char* country;
    int16_t first, second, test;
    int16_t spareCount;
    int16_t carTag;
    double engine, tyre;
    double spareFactor;
    int16_t spareA, spareB;
    double chassis, straightSetup, cornerSetup, gearboxRisk;
};

// Team 0 starts with driver 0 in all three seats; the first contracts of a new
// game fill its seats properly before any race. A test seat of 30 is an empty
// driver entry: no test driver yet.
constexpr std::array<TeamSeed, kTeams + 1> kTeamSeeds{{
    {"FERRY", "ITALY", 0, 0, 0, 10, 0, 1, 0, 1.05, 5, 4, 1.001, 1.002, 1.002, 1},
    {"WILLS", "FRANCE", 2, 3, 30, 10, 1, 7, 2, 1.05, 5, 4, 1.004, 1.003, 1.004, 2},
    {"MACLANE", "ENGLAND", 4, 5, 30, 10, 2, 10, 2, 1.05, 5, 4, 1.003, 1.004, 1.003, 2},
    {"RENO", "FRANCE", 6, 7, 30, 10, 3, 4, 2, 1.05, 5, 4, 1.003, 1.003, 1.003, 3},
    {"BER", "ENGLAND", 8, 9, 30, 10, 4, 0, 2, 1.05, 5, 4, 1.005, 1.002, 1.003, 3},
    {"SOUTHBER", "?????", 10, 11, 30, 10, 5, 1, 0, 1.05, 5, 4, 1.006, 1.007, 1.008, 4},
    {"JACKER", "ENGLAND", 12, 13, 30, 10, 6, 5, 2, 1.05, 5, 4, 1.005, 1.003, 1.004, 4},
    {"TONODA", "JAPAN", 14, 15, 30, 10, 7, 8, 2, 1.05, 5, 4, 1.005, 1.004, 1.003, 4},
    {"JOUDAN", "?????", 16, 17, 30, 10, 8, 5, 0, 1.05, 5, 4, 1.005, 1.006, 1.006, 4},
    {"MINOLDY", "?????", 18, 19, 30, 10, 9, 5, 0, 1.05, 5, 4, 1.005, 1.007, 1.006, 5},
    {"-----", "?????", 40, 40, 40, 40, 40, 12, 4, 0, 0, 0, 0, 0, 0, 0},
}};

// One round's course. straightMs and cornerMs are the two base parts of a lap that lapTime scales,
// and recordLapMs is the lap a race must beat to set the course record.
struct CourseSeed {
    const char* country;
    int16_t laps;
    int32_t straightMs, cornerMs, recordLapMs;
    const char* description;
};

constexpr const char* kMelbourneLine = "・コース全長：5.303km(周回数：58周/計：307.574km)";

// Round 9 shares round 0's description and lap count, and six rounds start with
// a record of 1400000 ms instead of 140000: the first race there always sets
// the record. Saved games carry these values, so they stay.
constexpr std::array<CourseSeed, kRounds> kCourseSeeds{{
    {"オーストラリア", 58, 59500, 25500, 1400000, kMelbourneLine},
    {"マレーシア", 56, 61750, 33250, 1400000, "・コース全長：5.543km(周回数：56周/計：310.408km)"},
    {"バーレーン", 57, 48600, 32400, 140000, "・コース全長：5.417km(周回数：57周/計：308.523km)"},
    {"サン・マリノ", 62, 54510, 24490, 140000, "・コース全長：4.933km(周回数：62周/計：305.609km)"},
    {"スペイン", 66, 51680, 24320, 140000, "・コース全長：4.627km(周回数：66周/計：305.256km)"},
    {"モナコ", 78, 22200, 51800, 140000, "・コース全長：3.340km(周回数：78周/計：260.520km)"},
    {"ヨーロッパ", 60, 51620, 37380, 1400000, "・コース全長：5.148km(周回数：60周/計：308.863km)"},
    {"カナダ", 70, 54000, 18000, 1400000, "・コース全長：4.361km(周回数：70周/計：305.270km)"},
    {"アメリカ", 73, 50400, 19600, 140000, "・コース全長：4.192km(周回数：73周/計：306.016km)"},
    {"フランス", 58, 51120, 19880, 140000, kMelbourneLine},
    {"イギリス", 70, 56160, 21840, 140000, "・コース全長：4.411km(周回数：70周/計：308.586km)"},
    {"ドイツ", 67, 54020, 19980, 140000, "・コース全長：4.574km(周回数：67周/計：306.458km)"},
    {"ハンガリー", 70, 51830, 21170, 1400000, "・コース全長：4.381km(周回数：70周/計：306.663km)"},
    {"ベルギー", 44, 51500, 51500, 1400000, "・コース全長：6.976km(周回数：44周/計：306.927km)"},
    {"イタリア", 53, 68000, 12000, 140000, "・コース全長：5.793km(周回数：53周/計：306.720km)"},
    {"中国", 56, 58590, 34410, 140000, "・コース全長：5.451km(周回数：56周/計：305.066km)"},
    {"日本", 53, 52780, 38220, 140000, "・コース全長：5.807km(周回数：53周/計：307.573km)"},
    {"ブラジル", 71, 48910, 24090, 140000, "・コース全長：4.309km(周回数：71周/計：305.909km)"},
}};

// One maker's values, shared by tyres and engines; the three factors become the record's straight,
// corner and development factors.
struct SupplierSeed {
    const char* name;
    int16_t price;
    double straight, corner, dev;
};

// Holds one row more than kTyres. The dashed last row with zero factors fills the entry after the
// makers, as the none engine does below.
constexpr std::array<SupplierSeed, kTyres + 1> kTyreSeeds{{
    {"ブリッジ", 0, 1.001, 1.005, 1.002},
    {"グッド・デイ", 0, 1.003, 1.007, 1.003},
    {"ミッシェル", 0, 1.005, 1, 1.005},
    {"ピリリ", 0, 1.007, 1, 1.005},
    {"-----", 0, 0, 0, 0},
}};

// The none engine has a price of 44; nothing charges for it.
constexpr std::array<SupplierSeed, kEngines + 1> kEngineSeeds{{
    {"HANDA", 200, 1.002, 1.003, 1.003},
    {"FERRY", 200, 1.002, 1.002, 1.001},
    {"YAMADA", 100, 1.007, 1.007, 1.007},
    {"MUKAN", 130, 1.006, 1.007, 1.005},
    {"RENO", 180, 1.006, 1.005, 1.004},
    {"COWORTH", 100, 1.007, 1.006, 1.005},
    {"PUSHO", 100, 1.006, 1.007, 1.005},
    {"BWM", 150, 1.006, 1.006, 1.005},
    {"TONODA", 100, 1.007, 1.007, 1.006},
    {"FORWARD", 80, 1.008, 1.007, 1.005},
    {"MERDES", 150, 1.006, 1.006, 1.005},
    {"TAC", 150, 1.004, 1.006, 1.003},
    {"-----", 44, 0, 0, 0},
}};

// Copies price, name and the three factors from each seed into the table row of the same index;
// rows past the seeds, if the table is longer, are left untouched.
template <std::size_t Entries, std::size_t Seeds>
void fillSuppliers(std::array<SupplierRecord, Entries>& table,
                   const std::array<SupplierSeed, Seeds>& seeds) {
    // Stops the build if a seed array would write past its table.
    static_assert(Seeds <= Entries);
    for (std::size_t i = 0; i < Seeds; ++i) {
        SupplierRecord& s = table[i];
        s.price = seeds[i].price;
        s.name = seeds[i].name;
        s.straightFactor = seeds[i].straight;
        s.cornerFactor = seeds[i].corner;
        s.devFactor = seeds[i].dev;
    }
}

// A driver of the opening world, from his seed.
void makeSeededDriver(DriverRecord& d, int i) {
    const DriverSeed& seed = kDriverSeeds[i];
    // The driver number equals the table index, so the driverNo that qualifying copies into
    // raceDriverNos names the same row in the opening world.
    d.driverNo = static_cast<int16_t>(i);
    d.name = seed.name;
    d.nationality = seed.nationality;
    d.teamHistory[0] = seed.team;
    d.age = seed.age;
    d.conditionTrend = seed.trend;
    d.condition = seed.condition;
    d.spareReal = 0;
    // Race drivers share one stock profile; the pool drivers' profile is their name.
    d.profileNote = i < kRaceDrivers ? "とにかく早い" : seed.name;
    d.straightFactor = seed.straight;
    d.cornerFactor = seed.corner;
    // paceLevel, spareRatio, battleRating and devSkill start equal for every seeded driver. With
    // every battleRating at 800, a duel between two seeded drivers is decided by the two draws
    // alone.
    d.paceLevel = 2;
    d.spareRatio = 0.89;
    d.battleRating = 800;
    d.spareRating = seed.spareRating;
    d.devSkill = 0.0001;
}

// The none driver of empty seats: dashes and zeros.
void makeNoDriver(DriverRecord& none) {
    // Every number is zero and both texts are dashes, so an empty seat shows dashes; only the
    // profile note matches the race drivers' stock text.
    none.driverNo = kNoDriver;
    none.name = "-----";
    none.nationality = "-----";
    none.teamHistory[0] = kNoTeam;
    none.age = 0;
    none.conditionTrend = 0;
    none.condition = 0;
    none.spareReal = 0;
    none.profileNote = "とにかく早い";
    none.straightFactor = 0;
    none.cornerFactor = 0;
    none.paceLevel = 0;
    none.spareRatio = 0;
    none.battleRating = 0;
    none.spareRating = 0;
    none.devSkill = 0;
}

} // namespace

// Writes the kDrivers seeded rows first, then the none entry at kNoDriver; rows outside both keep
// what the table held.
void makeDriverStatus(GameWorld& world) {
    for (int i = 0; i < kDrivers; ++i)
        makeSeededDriver(world.tables.drivers[i], i);
    makeNoDriver(world.tables.drivers[kNoDriver]);
}

void makeTeamStatus(GameWorld& world) {
    // The bound is inclusive, so the entry at kNoTeam is filled as well, each team from the seed
    // of its own index.
    for (int i = 0; i <= kNoTeam; ++i) {
        const TeamSeed& seed = kTeamSeeds[i];
        TeamRecord& t = world.tables.teams[i];
        t.teamNo = 0;
        t.name = seed.name;
        t.country = seed.country;
        t.firstDriver = seed.first;
        t.secondDriver = seed.second;
        t.testDriver = seed.test;
        t.spareCount = seed.spareCount;
        t.firstCarTag = seed.carTag;
        t.secondCarTag = seed.carTag;
        // The maker indices go in as doubles. engineOf and tyreOf turn them back through toInt16,
        // so team 1's engine 7 reads back as 7 and names BWM.
        t.engineHistory[0] = seed.engine;
        t.tyreMaker = seed.tyre;
        t.spareFactor = seed.spareFactor;
        t.spareA = seed.spareA;
        t.spareB = seed.spareB;
        // Every team starts with zero in each slot of its points history.
        t.pointsHistory.fill(0);
        t.chassisFactor = seed.chassis;
        t.straightSetup = seed.straightSetup;
        t.cornerSetup = seed.cornerSetup;
        t.gearboxRisk = seed.gearboxRisk;
    }
}

void makeCourse(GameWorld& world) {
    // Each round's row is rebuilt from its seed, so any record an earlier season left there is
    // replaced by the seed's record lap.
    for (int r = 0; r < kRounds; ++r) {
        const CourseSeed& seed = kCourseSeeds[r];
        CourseRecord& c = world.tables.courses[r];
        c.courseNo = static_cast<int16_t>(r);
        c.country = seed.country;
        c.laps = seed.laps;
        c.straightMs = seed.straightMs;
        c.cornerMs = seed.cornerMs;
        c.recordLapMs = seed.recordLapMs;
        // The record holder's texts start empty; setCourseRecord fills all four together when a
        // lap comes in strictly under recordLapMs.
        c.recordDriver.clear();
        c.recordTeam.clear();
        c.recordEngine.clear();
        c.recordSeason.clear();
        c.description = seed.description;
        c.recordFlag = 0;
    }
}

void makeTyre(GameWorld& world) {
    // Tyres and engines go through the same copy; only their seed arrays and table sizes differ.
    fillSuppliers(world.tables.tyres, kTyreSeeds);
}

void makeEngine(GameWorld& world) {
    fillSuppliers(world.tables.engines, kEngineSeeds);
}

void createWorld(GameWorld& world) {
    // Drivers, then teams, courses, tyres and engines. Each fill reads only its own seed array, so
    // no fill depends on another's result.
    makeDriverStatus(world);
    makeTeamStatus(world);
    makeCourse(world);
    makeTyre(world);
    makeEngine(world);
}

} // namespace velora
