// The opening world: the values every new run starts from, and the odd entries
// that saved games depend on.
#include "engine/World.h"
#include "FakeHost.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SplashControls.h"
#include "presentation/screens/StartUp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace velora {
namespace {

// Each test gets its own FakeHost and a Game built over it. The host is declared first because
// members are constructed in declaration order, so it exists before the Game is constructed with
// it.
class WorldTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    // createWorld runs before every test body, so each test starts from a freshly built world
    // rather than one another test has changed.
    void SetUp() override { createWorld(game); }
};

// Checks a sample of drivers field by field against listed values, including the fields that every
// listed driver shares.
TEST_F(WorldTest, DriversCarryTheirListedRatings) {
    struct Row {
        int index;
        const char* nationality;
        int team, age, trend;
        double condition, straight, corner, spareRating;
    };
    // Every row's spareRating is 10 except driver 21's 0.7. The nationality "10" and age 70 of
    // driver 4 are expected exactly as listed.
    const Row rows[] = {
        {0, "ドイツ", 0, 25, 0, 1.003, 1.001, 1.001, 10},
        {1, "ブラジル", 0, 25, 1, 1.003, 1.003, 1.002, 10},
        {4, "10", 2, 70, 1, 1.004, 1.006, 1.004, 10}, // text "10" and age 70 are kept
        {9, "日本", 4, 25, 0, 1.006, 1.002, 1.004, 10},
        {15, "フランス", 7, 22, 1, 1.005, 1.005, 1.004, 10},
        {19, "ハンガリー", 9, 22, 0, 1.006, 1.006, 1.005, 10},
        {20, "ブラジル", 0, 22, 0, 1.009, 1.002, 1.002, 10},
        {21, "フランス", 0, 21, 0, 1.007, 1.003, 1.001, 0.7}, // the one 0.7
        {26, "?????", 3, 22, 0, 1.008, 1.004, 1.003, 10},
        {28, "????", 4, 20, 0, 1.009, 1.003, 1.003, 10},
        {29, "???", 4, 22, 0, 1.009, 1.003, 1.002, 10},
    };
    for (const Row& r : rows) {
        // Tags any failure inside the loop with the driver index, so a mismatch names which row
        // broke.
        SCOPED_TRACE(r.index);
        const DriverRecord& d = game.driver(r.index);
        EXPECT_EQ(d.driverNo, r.index);
        EXPECT_EQ(d.nationality, r.nationality);
        EXPECT_EQ(d.teamHistory[0], r.team);
        EXPECT_EQ(d.teamHistory[1], 0);
        EXPECT_EQ(d.age, r.age);
        EXPECT_EQ(d.conditionTrend, r.trend);
        // EXPECT_EQ compares these doubles exactly, so the world must hold the listed literals
        // unchanged; any arithmetic on them that rounds would fail here.
        EXPECT_EQ(d.condition, r.condition);
        EXPECT_EQ(d.straightFactor, r.straight);
        EXPECT_EQ(d.cornerFactor, r.corner);
        EXPECT_EQ(d.spareRating, r.spareRating);
        EXPECT_EQ(d.paceLevel, 2);
        EXPECT_EQ(d.spareRatio, 0.89);
        EXPECT_EQ(d.battleRating, 800);
        EXPECT_EQ(d.devSkill, 0.0001);
        EXPECT_EQ(d.pointsHistory[0], 0);
        // Drivers below 20 carry one fixed profile text. From 20 on, the note equals the driver's
        // own name, so drivers 20, 21, 26, 28 and 29 are checked against themselves.
        EXPECT_EQ(d.profileNote, r.index < 20 ? std::string("とにかく早い") : d.name);
    }
}

// Every index below kDrivers must have a non-empty name, and all names must differ.
TEST_F(WorldTest, DriverNamesAreDistinctAndOnlyTheNoneEntriesAreFilledBeyondThePool) {
    std::set<std::string> names;
    for (int i = 0; i < kDrivers; ++i) {
        EXPECT_FALSE(game.driver(i).name.empty()) << i;
        names.insert(game.driver(i).name);
    }
    // A duplicate name would collapse in the set, leaving it smaller than kDrivers.
    EXPECT_EQ(names.size(), static_cast<size_t>(kDrivers));
    // These sampled entries past the named pool stay empty, with zero condition.
    for (int i : {30, 35, 39, 41}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(game.driver(i).name.empty());
        EXPECT_EQ(game.driver(i).condition, 0);
    }
    // The none driver is a filled placeholder with dashes for its texts. Its pace, battle rating
    // and development skill are zero, unlike the real drivers' 2, 800 and 0.0001.
    const DriverRecord& none = game.driver(kNoDriver);
    EXPECT_EQ(none.driverNo, 40);
    EXPECT_EQ(none.name, "-----");
    EXPECT_EQ(none.nationality, "-----");
    EXPECT_EQ(none.teamHistory[0], kNoTeam);
    EXPECT_EQ(none.profileNote, "とにかく早い");
    EXPECT_EQ(none.paceLevel, 0);
    EXPECT_EQ(none.battleRating, 0);
    EXPECT_EQ(none.devSkill, 0);
}

// Checks sampled teams, from a real team through the dash-named none row to the empty entry after
// it.
TEST_F(WorldTest, TeamsCarryTheirSeatsSuppliersAndSetUp) {
    struct Row {
        int index;
        const char* name;
        const char* country;
        int first, second, test, spareCount, tag;
        double engine, tyre, spareFactor, chassis, straightSetup, cornerSetup, gearbox;
    };
    const Row rows[] = {
        {0, "FERRY", "ITALY", 0, 0, 0, 10, 0, 1, 0, 1.05, 1.001, 1.002, 1.002, 1},
        {1, "WILLS", "FRANCE", 2, 3, 30, 10, 1, 7, 2, 1.05, 1.004, 1.003, 1.004, 2},
        {5, "SOUTHBER", "?????", 10, 11, 30, 10, 5, 1, 0, 1.05, 1.006, 1.007, 1.008, 4},
        {7, "TONODA", "JAPAN", 14, 15, 30, 10, 7, 8, 2, 1.05, 1.005, 1.004, 1.003, 4},
        {9, "MINOLDY", "?????", 18, 19, 30, 10, 9, 5, 0, 1.05, 1.005, 1.007, 1.006, 5},
        {10, "-----", "?????", 40, 40, 40, 40, 40, 12, 4, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const TeamRecord& t = game.team(r.index);
        // teamNo is expected to be 0 for every sampled team, not the team's index.
        EXPECT_EQ(t.teamNo, 0);
        EXPECT_EQ(t.name, r.name);
        EXPECT_EQ(t.country, r.country);
        EXPECT_EQ(t.firstDriver, r.first);
        EXPECT_EQ(t.secondDriver, r.second);
        EXPECT_EQ(t.testDriver, r.test);
        EXPECT_EQ(t.spareCount, r.spareCount);
        EXPECT_EQ(t.firstCarTag, r.tag);
        EXPECT_EQ(t.secondCarTag, r.tag);
        EXPECT_EQ(t.engineHistory[0], r.engine);
        EXPECT_EQ(t.tyreMaker, r.tyre);
        EXPECT_EQ(t.spareFactor, r.spareFactor);
        // Only the none team has zero for spareA and spareB. Every real team checked has 5 and 4.
        EXPECT_EQ(t.spareA, r.index == kNoTeam ? 0 : 5);
        EXPECT_EQ(t.spareB, r.index == kNoTeam ? 0 : 4);
        EXPECT_EQ(t.chassisFactor, r.chassis);
        EXPECT_EQ(t.straightSetup, r.straightSetup);
        EXPECT_EQ(t.cornerSetup, r.cornerSetup);
        EXPECT_EQ(t.gearboxRisk, r.gearbox);
        EXPECT_EQ(t.raceEntryFlag, 0);
    }
    EXPECT_EQ(game.engineOf(3), 4);
    // The entry after the none team is left empty.
    EXPECT_TRUE(game.team(11).name.empty());
}

// The loop starts at 2 because team 0's row lists driver 0 in all three seats. Driver 1, though
// listed with team 0, is not yet in any of its seats.
TEST_F(WorldTest, RaceDriversSitInTheirListedTeamsSeats) {
    // Each race driver 1..19 sits in a race seat of his listed team (team 0 seats
    // driver 0 three times until its first contracts).
    for (int d = 2; d < kRaceDrivers; ++d) {
        SCOPED_TRACE(d);
        // The team is found through the driver's first teamHistory entry.
        const TeamRecord& t = game.team(game.driver(d).teamHistory[0]);
        // Either race seat satisfies the check. The test seat does not count.
        EXPECT_TRUE(t.firstDriver == d || t.secondDriver == d);
    }
}

// Each course's base lap time is split into a straight part and a corner part by a listed share.
TEST_F(WorldTest, CoursesSplitTheirLapAndKeepTheirRecordQuirks) {
    // These rounds start with a record ten times the others' (1400000 against 140000 ms).
    const std::set<int> slowRecord = {0, 1, 6, 7, 12, 13};
    const struct {
        int round;
        const char* country;
        int laps, baseLap;
        double share;
    } rows[] = {{0, "オーストラリア", 58, 85000, 0.70}, {3, "サン・マリノ", 62, 79000, 0.69},
                {5, "モナコ", 78, 74000, 0.30},         {9, "フランス", 58, 71000, 0.72},
                {13, "ベルギー", 44, 103000, 0.50},     {15, "中国", 56, 93000, 0.63},
                {17, "ブラジル", 71, 73000, 0.67}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.round);
        const CourseRecord& c = game.tables.courses[r.round];
        EXPECT_EQ(c.country, r.country);
        EXPECT_EQ(c.laps, r.laps);
        // The split must add back to the base lap. For round 0, 85000 ms at share 0.70 gives 59500
        // ms straight and 25500 ms corner.
        EXPECT_EQ(c.straightMs + c.cornerMs, r.baseLap);
        EXPECT_EQ(c.straightMs, static_cast<int32_t>(std::lround(r.baseLap * r.share)));
    }
    for (int r = 0; r < kRounds; ++r) {
        SCOPED_TRACE(r);
        const CourseRecord& c = game.tables.courses[r];
        EXPECT_EQ(c.courseNo, r);
        EXPECT_EQ(c.recordLapMs, slowRecord.count(r) ? 1400000 : 140000);
        EXPECT_TRUE(c.recordDriver.empty() && c.recordSeason.empty());
        // rfind from position 0 only matches at the start, so this checks that every description
        // begins with the course-length prefix.
        EXPECT_EQ(c.description.rfind("・コース全長：", 0), 0u);
    }
    // Course 9 repeats course 0's description text instead of having its own.
    EXPECT_EQ(game.tables.courses[9].description, game.tables.courses[0].description);
    EXPECT_EQ(game.tables.courses[1].description,
              "・コース全長：5.543km(周回数：56周/計：310.408km)");
    // The entry after the last listed course (17, Brazil) is empty.
    EXPECT_TRUE(game.tables.courses[18].country.empty());
}

// Checks engine and tyre suppliers, including the dash-named none entry at the end of each table.
TEST_F(WorldTest, SuppliersAndTheirNoneEntries) {
    const struct {
        int index;
        const char* name;
        int price;
        double straight, corner, dev;
    } engines[] = {{0, "HANDA", 200, 1.002, 1.003, 1.003},
                   {1, "FERRY", 200, 1.002, 1.002, 1.001},
                   {9, "FORWARD", 80, 1.008, 1.007, 1.005},
                   {11, "TAC", 150, 1.004, 1.006, 1.003},
                   {12, "-----", 44, 0, 0, 0}},
      tyres[] = {{0, "ブリッジ", 0, 1.001, 1.005, 1.002},
                 {2, "ミッシェル", 0, 1.005, 1, 1.005},
                 {3, "ピリリ", 0, 1.007, 1, 1.005},
                 {4, "-----", 0, 0, 0, 0}};
    for (const auto& e : engines) {
        SCOPED_TRACE(e.name);
        const EngineRecord& r = game.tables.engines[e.index];
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.price, e.price);
        EXPECT_EQ(r.straightFactor, e.straight);
        EXPECT_EQ(r.cornerFactor, e.corner);
        EXPECT_EQ(r.devFactor, e.dev);
    }
    for (const auto& e : tyres) {
        SCOPED_TRACE(e.name);
        const TyreRecord& r = game.tables.tyres[e.index];
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.price, e.price);
        EXPECT_EQ(r.straightFactor, e.straight);
        EXPECT_EQ(r.cornerFactor, e.corner);
        EXPECT_EQ(r.devFactor, e.dev);
    }
    // The entries just past each none entry are left empty.
    EXPECT_TRUE(game.tables.engines[13].name.empty());
    EXPECT_TRUE(game.tables.tyres[5].name.empty());
}

// Building the world must leave the game's state values at zero; the main screen sets them later.
TEST_F(WorldTest, CreationLeavesTheGlobalsAndTheRandomGeneratorAlone) {
    for (int v : {game.state.playerTeam, game.state.round, game.state.season, game.state.money,
                  game.state.gameSpeed, game.state.dialogueStep})
        EXPECT_EQ(v, 0);
    // A second world over a played one gives the same tables.
    game.driver(3).condition = 2;
    // The three changes below each touch a different table, so the rebuild must reset drivers,
    // teams and courses alike.
    game.team(4).name = "X";
    game.tables.courses[2].recordLapMs = 1;
    // A second Game on its own host is built once, to compare against.
    test::FakeHost otherHost;
    Game fresh{otherHost};
    createWorld(fresh);
    createWorld(game);
    EXPECT_EQ(game.driver(3).condition, fresh.driver(3).condition);
    EXPECT_EQ(game.team(4).name, fresh.team(4).name);
    EXPECT_EQ(game.tables.courses[2].recordLapMs, fresh.tables.courses[2].recordLapMs);
    // The played game was built twice and the fresh one once, yet their generators match. This
    // shows that building does not advance the random generator, given both games start from the
    // same state.
    EXPECT_EQ(game.random.state(), fresh.random.state());
}

// Runs the whole start-up sequence on a fake host and checks what is left once the splash hands
// over.
TEST(StartUp, TheSplashBuildsTheWorldPausesAndHandsOverToTheMainScreen) {
    test::FakeHost host;
    Game game{host};
    const double clockBefore = host.clock;
    // The splash says which version this is while the world is being built.
    std::string versionWhileBuilding;
    // The observer records the version text only while the splash is loaded and shown, so the
    // captured value is what the player sees during building.
    game.screens.splash.addObserver([&](const ScreenModel&, const std::string&, Change) {
        if (game.isLoaded(kSplash) && game.screens.splash.shown())
            versionWhileBuilding = game.screens.splash.text(splash_screen::kVersion);
    });
    startUp(game, "/games/velora");
    EXPECT_EQ(versionWhileBuilding, "ﾊﾞｰｼﾞｮﾝ 2.2");
    EXPECT_EQ(game.state.appFolder, "/games/velora");
    EXPECT_EQ(game.team(0).name, "FERRY");
    EXPECT_EQ(game.tables.courses[17].country, "ブラジル");
    // The fake clock moves by exactly two seconds, and no entry reaches host.waits, so the pause
    // is timed without the recorded waits.
    EXPECT_EQ(host.clock - clockBefore, 2.0); // two seconds, with no events handled
    EXPECT_TRUE(host.waits.empty());
    EXPECT_FALSE(game.isLoaded(kSplash));
    EXPECT_TRUE(game.screens.main.shown());
    // The main screen's first-time set-up ran on the fresh world.
    EXPECT_EQ(game.state.playerTeam, kNoTeam);
    EXPECT_EQ(game.state.season, 1);
    EXPECT_EQ(game.state.money, 300);
    EXPECT_EQ(game.screens.main.text(main_screen::kTeamHeader), "-----");
}

} // namespace
} // namespace velora
