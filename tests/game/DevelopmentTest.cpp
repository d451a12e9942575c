// The preparation panel's paid actions: development, the test lap and the limit
// and funds rules they share.
#include "DevelopmentFixture.h"
#include "data/TimeFormat.h"
#include "presentation/management/TestLap.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

#include <functional>

namespace velora {
namespace {

// One row per development button: the button, the line the test driver speaks during the pause,
// and an accessor that returns a reference to the factor the button lowers, so the loop can read
// that factor before and after the click.
struct DevelopmentCase {
    MainControl button;
    const char* message;
    std::function<double&(DevelopmentTest&)> factor;
};

// The three rows run one after another on the same fixture, so each starts from the last one's
// funds and count: 100 → 90 → 80 → 70 i and 0 → 3 actions, while chassis 1.004, engine 1.006 and
// tyre 1.005 each drop by 0.0004.
TEST_F(DevelopmentTest, EachButtonImprovesItsFactorByTheTestersSkillAndPays) {
    const std::vector<DevelopmentCase> cases = {
        {main_screen::kDevelopChassis, "シャーシに改良を加えました。",
         [](DevelopmentTest& t) -> double& { return t.chassis(); }},
        {main_screen::kDevelopEngine, "ホンドの開発チームと協力してエンジンを改良をしました。",
         [](DevelopmentTest& t) -> double& { return t.engineDev(); }},
        {main_screen::kDevelopTyres, "ミッシェルと協力してタイヤに改良を加えました。",
         [](DevelopmentTest& t) -> double& { return t.tyreDev(); }},
    };
    for (const DevelopmentCase& c : cases) {
        SCOPED_TRACE(c.button);
        const double before = c.factor(*this);
        const int16_t money = game.state.money;
        const int16_t count = game.mainVars.developmentCount;
        std::string shown;
        // Keyed by the number of waits already recorded, so the capture runs inside the pause this
        // click is about to start; FakeHost erases an entry once it has run, so a fixed key of 0
        // would only fire for the first row.
        host.duringWait[host.waits.size()] = [&] {
            shown = screen.text(main_screen::kTestDriverSpeech);
        };
        ASSERT_TRUE(game.click(c.button));
        // DOUBLE_EQ because subtracting 0.0004 is not exact in binary floating point.
        EXPECT_DOUBLE_EQ(c.factor(*this), before - kStep);
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(host.waits.back(), 2000);
        // The speech is cleared once the two-second pause is over.
        EXPECT_EQ(screen.text(main_screen::kTestDriverSpeech), "");
        EXPECT_EQ(game.state.money, money - 10);
        EXPECT_EQ(screen.text(main_screen::kMoney), std::to_string(money - 10) + " i");
        EXPECT_EQ(game.mainVars.developmentCount, count + 1);
    }
}

// 1.0001 − 0.0004 gives 0.9997: the player's step is not clamped at 1.0, unlike the rivals'
// development, which sets a factor below 1.0 back to exactly 1.0.
TEST_F(DevelopmentTest, PlayerDevelopmentHasNoFloorBelowPerfect) {
    chassis() = 1.0001;
    game.click(main_screen::kDevelopChassis);
    EXPECT_DOUBLE_EQ(chassis(), 1.0001 - kStep);
    EXPECT_LT(chassis(), 1.0);
}

// Teams 5 and 7 share engine maker 10 with the player, and team 6 uses maker 3 as a control. The
// factor lives in the maker's table entry, so two clicks give every supplied team 1.006 − 0.0008 =
// 1.0052 when read through engineOf.
TEST_F(DevelopmentTest, EngineStepsImproveEveryTeamTheMakerSupplies) {
    for (int t : {5, 7})
        game.team(t).engineHistory[0] = kEngine;
    game.team(6).engineHistory[0] = 3;
    const double otherBefore = game.tables.engines[3].devFactor;
    game.click(main_screen::kDevelopEngine);
    game.click(main_screen::kDevelopEngine);
    for (int t : {kPlayer, 5, 7}) {
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(game.tables.engines.at(game.engineOf(t)).devFactor, 1.006 - kStep - kStep);
    }
    EXPECT_EQ(game.tables.engines[3].devFactor, otherBefore);
}

// After five paid actions, or without 10 i, every paid button is refused and changes
// nothing: no factor, no funds, no count, no pause.
TEST_F(DevelopmentTest, RefusalsChangeNothing) {
    // `label` is the speech box where the refusal appears: the secretary for the limit and for the
    // test-lap and scouting funds refusals, the test driver for the development funds refusals.
    struct Refusal {
        const char* name;
        int16_t money;
        int16_t count;
        MainControl button;
        MainControl label;
        const char* message;
    };
    // The "sixth test lap without funds" row has 0 i and 5 actions yet expects this message, so
    // the limit is checked before the funds.
    const char* limit = "もうこれ以上開発できません。（５回まで）";
    const char* funds = "すでに使うことのできるポイント(i)はありません。";
    const std::vector<Refusal> cases = {
        {"sixth chassis with funds", 100, 5, main_screen::kDevelopChassis,
         main_screen::kSecretarySpeech, limit},
        {"sixth test lap without funds", 0, 5, main_screen::kTestRun, main_screen::kSecretarySpeech,
         limit},
        {"sixth scouting", 100, 5, main_screen::kScout, main_screen::kSecretarySpeech, limit},
        {"chassis at 9 i", 9, 0, main_screen::kDevelopChassis, main_screen::kTestDriverSpeech,
         funds},
        {"engine at 9 i", 9, 0, main_screen::kDevelopEngine, main_screen::kTestDriverSpeech, funds},
        {"tyres at 0 i", 0, 4, main_screen::kDevelopTyres, main_screen::kTestDriverSpeech, funds},
        {"test lap at 9 i", 9, 0, main_screen::kTestRun, main_screen::kSecretarySpeech, funds},
        {"scouting at 9 i", 9, 0, main_screen::kScout, main_screen::kSecretarySpeech, funds},
    };
    // A team is chosen so that a scouting click reaches the limit and funds checks instead of the
    // "choose a team" prompt.
    game.choose(main_screen::kScoutedTeam, 4);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        game.state.money = c.money;
        game.mainVars.developmentCount = c.count;
        // Both speech boxes are cleared so the expected message can only have come from this
        // click.
        screen.setText(main_screen::kSecretarySpeech, "");
        screen.setText(main_screen::kTestDriverSpeech, "");
        const double chassisBefore = chassis(), engineBefore = engineDev(), tyreBefore = tyreDev();
        const size_t waits = host.waits.size();
        // The click itself is accepted (true); the refusal shows only as text.
        ASSERT_TRUE(game.click(c.button));
        EXPECT_EQ(screen.text(c.label), c.message);
        EXPECT_EQ(game.state.money, c.money);
        EXPECT_EQ(game.mainVars.developmentCount, c.count);
        EXPECT_EQ(chassis(), chassisBefore);
        EXPECT_EQ(engineDev(), engineBefore);
        EXPECT_EQ(tyreDev(), tyreBefore);
        // No new wait recorded means no pause was started.
        EXPECT_EQ(host.waits.size(), waits);
        EXPECT_EQ(screen.text(main_screen::kTestLapTime), "");
    }
}

// Five different buttons each pay 10 i (100 → 50) and add to one shared count of 5; the sixth
// click is then refused for the limit even with 50 i left.
TEST_F(DevelopmentTest, FiveActionsPerStaySharedByAllButtonsAndTenFundsPayOne) {
    game.choose(main_screen::kScoutedTeam, 1);
    for (MainControl b : {main_screen::kDevelopChassis, main_screen::kDevelopEngine,
                          main_screen::kDevelopTyres, main_screen::kTestRun, main_screen::kScout})
        game.click(b);
    EXPECT_EQ(game.mainVars.developmentCount, 5);
    EXPECT_EQ(game.state.money, 50);
    game.click(main_screen::kDevelopChassis);
    EXPECT_EQ(screen.text(main_screen::kSecretarySpeech),
              "もうこれ以上開発できません。（５回まで）");
    EXPECT_EQ(game.state.money, 50);

    // A fresh stay on the screen with exactly 10 i: one action, then the funds refusal.
    game.mainVars.developmentCount = 0;
    // With exactly 10 i one chassis step runs and leaves 0; the next click is refused for funds,
    // so the factor and the count of 1 stay put.
    game.state.money = 10;
    game.click(main_screen::kDevelopChassis);
    EXPECT_EQ(game.state.money, 0);
    const double after = chassis();
    game.click(main_screen::kDevelopChassis);
    EXPECT_EQ(chassis(), after);
    EXPECT_EQ(game.mainVars.developmentCount, 1);
}

// With every factor 1.0 and both set-ups 1.0 the lap is straightMs × (1 + s) plus
// cornerMs × (1 − 2s), times the condition twice, plus the spread Int(draw × 100).
TEST_F(DevelopmentTest, TestLapFollowsTheSliderConditionAndSpread) {
    // `slider` is the set-up notch and `draw` is the queued random value for the spread.
    struct LapCase {
        int slider;
        double condition;
        float draw;
        int32_t expectedMs;
    };
    // Slider 10 gives a balance of 0.003: 60000 × 1.003 = 60180 plus 20000 × 0.994 = 19880 makes
    // 80060, and Int(0.505 × 100) = 50 adds up to 80110. A draw of 0.999 adds Int(99.9) = 99.
    const std::vector<LapCase> cases = {
        {0, 1.0, 0.0f, 80000},    {0, 1.0, 0.999f, 80099},
        {10, 1.0, 0.505f, 80110}, // 60000 × 1.003 + 20000 × 0.994 + 50
        {-10, 1.0, 0.0f, 79940},  // 60000 × 0.997 + 20000 × 1.006
        {0, 1.01, 0.0f, 81608},   // 80000 × 1.0201
    };
    for (const LapCase& c : cases) {
        SCOPED_TRACE(c.slider);
        SCOPED_TRACE(c.condition);
        // Each row starts from a fresh count and from factors of 1.0 (the fixture's chassis is
        // 1.004), so the formula above applies.
        game.mainVars.developmentCount = 0;
        game.driver(kTester).condition = c.condition;
        game.tables.engines[kEngine].devFactor = 1.0;
        game.tables.tyres[kTyre].devFactor = 1.0;
        chassis() = 1.0;
        game.random.queueDraws({c.draw});
        // Each notch stores 0.0003 of set-up balance, which the test-run click then reads.
        ASSERT_TRUE(game.slide(main_screen::kSetupSlider, c.slider));
        const int16_t money = game.state.money;
        ASSERT_TRUE(game.click(main_screen::kTestRun));
        EXPECT_EQ(game.state.setupSlider, c.slider);
        EXPECT_DOUBLE_EQ(game.state.setupBalance, c.slider * 0.0003);
        EXPECT_EQ(screen.text(main_screen::kTestLapTime), formatRaceTime(c.expectedMs));
        EXPECT_EQ(game.state.money, money - 10);
        EXPECT_EQ(host.waits.back(), 2000);
        // The lap changes no factor.
        EXPECT_EQ(chassis(), 1.0);
        EXPECT_EQ(engineDev(), 1.0);
    }
}

// Fixture factors 1.004, 1.005 and 1.006 with a draw of 0 give 81206 ms, shown as 00h01:21:206.
TEST_F(DevelopmentTest, TestLapUsesTheSuppliersAndChassisOfTheTestersTeam) {
    game.random.queueDraws({0.0f});
    game.click(main_screen::kTestRun);
    // 80000 × chassis 1.004 × tyre 1.005 × engine 1.006 = 81205.93, rounded.
    EXPECT_EQ(testLapTime(game, 0), 81206);
    EXPECT_EQ(screen.text(main_screen::kTestLapTime), "00h01:21:206");
}

// Each factor works on its own part of the lap: the engine's straight factor and the
// tyre's corner factor on the straights, the engine's corner factor and the tyre's
// straight factor in the corners.
TEST_F(DevelopmentTest, TestLapPutsEachFactorOnItsOwnPartOfTheLap) {
    // The engine and tyre development factors and the chassis are all 1.0, so only the part
    // factors and the driver's straight factor shape the lap: 63339.12 + 21012 = 84351.12, shown
    // as 00h01:24:351.
    chassis() = 1.0;
    game.driver(kTester).straightFactor = 1.005;
    game.tables.engines[kEngine] = {0, "ホンド", 1.01, 1.02, 1.0};
    game.tables.tyres[kTyre] = {0, "ミッシェル", 1.03, 1.04, 1.0};
    // 60000 × 1.005 × 1.01 × 1.04 = 63339.12 on the straights, 20000 × 1.02 × 1.03 =
    // 21012 in the corners.
    game.random.queueDraws({0.0f});
    ASSERT_TRUE(game.click(main_screen::kTestRun));
    EXPECT_EQ(screen.text(main_screen::kTestLapTime), "00h01:24:351");
}

} // namespace
} // namespace velora
