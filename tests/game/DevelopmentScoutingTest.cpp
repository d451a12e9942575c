// Scouting a team: three graded findings, and the rivals' own development.
#include "DevelopmentFixture.h"
#include "engine/World.h"
#include "engine/season/RaceAftermath.h"
#include "engine/team/RivalDevelopment.h"
#include "presentation/management/Development.h"
#include "presentation/management/RivalNews.h"
#include "presentation/management/Scouting.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

struct GradeCase {
    double value;
    const char* chassis;
    const char* engine;
    const char* tyre;
};

// Chassis and tyres: A only at exactly 1.0, bands 0.003 wide. Engines: A up to 1.0,
// bands 0.004 wide.
TEST(ScoutingGrades, BandEdges) {
    const std::vector<GradeCase> cases = {
        {0.9999, "B", "A", "B"}, {1.0, "A", "A", "A"},    {1.0001, "B", "B", "B"},
        {1.0029, "B", "B", "B"}, {1.003, "C", "B", "C"},  {1.0039, "C", "B", "C"},
        {1.004, "C", "C", "C"},  {1.006, "D", "C", "D"},  {1.008, "D", "D", "D"},
        {1.009, "E", "D", "E"},  {1.0119, "E", "D", "E"}, {1.012, "E", "E", "E"},
    };
    const auto grade = [](const std::string& text) {
        const std::string tag = "（評価 ";
        const size_t at = text.find(tag);
        return at == std::string::npos ? std::string("?") : text.substr(at + tag.size(), 1);
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(grade(chassisGradeText(c.value)), c.chassis);
        EXPECT_EQ(grade(engineGradeText(c.value)), c.engine);
        EXPECT_EQ(grade(tyreGradeText(c.value)), c.tyre);
    }
    // The tyre's B line is worded apart from the engine's.
    EXPECT_EQ(tyreGradeText(1.001), "の完成度は高いようです。（評価 B）");
    EXPECT_EQ(engineGradeText(1.001), "は完成度は高いようです。（評価 B）");
}

using ScoutingTest = DevelopmentTest;

TEST_F(ScoutingTest, ReportsThreeFindingsOnTheChosenTeamThenPaysOnce) {
    TeamRecord& rival = game.team(6);
    rival.name = "JACKER";
    rival.chassisFactor = 1.0;
    rival.engineHistory[0] = 5;
    rival.tyreMaker = 0;
    game.tables.engines[5] = {0, "フォード", 1.004, 1.0, 1.0};   // h = 1.002
    game.tables.tyres[0] = {0, "ブリッジ", 1.001, 1.005, 1.002}; // h = 1.003006
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i)
        host.duringWait[i] = [&] { shown.push_back(screen.text(main_screen::kTestDriverSpeech)); };
    ASSERT_TRUE(game.choose(main_screen::kScoutedTeam, 6));
    ASSERT_TRUE(game.click(main_screen::kScout));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "JACKERのシャーシは完璧です。（評価 A）",
                         "JACKERのエンジン、フォードは完成度は高いようです。（評価 B）",
                         "JACKERのタイヤ、ブリッジはそこそこの出来ですね。（評価 C）",
                     }));
    EXPECT_EQ(host.waits, (std::vector<long>{2000, 2000, 2000}));
    EXPECT_EQ(screen.text(main_screen::kTestDriverSpeech), "");
    EXPECT_EQ(game.state.money, 90);
    EXPECT_EQ(game.mainVars.developmentCount, 1);
}

TEST_F(ScoutingTest, OwnTeamIsCalledOursInAllThreeFindings) {
    game.team(kPlayer).name = "MACLANE";
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i)
        host.duringWait[i] = [&] { shown.push_back(screen.text(main_screen::kTestDriverSpeech)); };
    game.choose(main_screen::kScoutedTeam, kPlayer);
    game.click(main_screen::kScout);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "私たちのチームのシャーシはそこそこの出来ですね。（評価 C）");
    EXPECT_EQ(shown[1], "私たちのチームのエンジン、ホンドはそこそこの出来ですね。（評価 C）");
    EXPECT_EQ(shown[2], "私たちのチームのタイヤ、ミッシェルはそこそこの出来ですね。（評価 C）");
}

TEST_F(ScoutingTest, NoTeamChosenCostsNothing) {
    ASSERT_EQ(screen.get(main_screen::kScoutedTeam).listIndex, -1);
    game.click(main_screen::kScout);
    EXPECT_EQ(screen.text(main_screen::kTestDriverSpeech), "調査対象チームを選択してください。");
    EXPECT_EQ(game.state.money, 100);
    EXPECT_EQ(game.mainVars.developmentCount, 0);
    EXPECT_TRUE(host.waits.empty());
}

// The findings stay on screen for six seconds; an action pressed meanwhile is
// refused (it would start a sequence inside this one), while the standings, which
// only look, can still be opened.
TEST_F(ScoutingTest, AnActionPressedDuringTheFindingsIsRefused) {
    game.mainVars.developmentCount = 3;
    game.choose(main_screen::kScoutedTeam, 1);
    const double before = chassis();
    bool developed = true, looked = false;
    host.duringWait[0] = [&] {
        developed = game.click(main_screen::kDevelopChassis);
        looked = game.click(main_screen::kConstructorsStandings);
    };
    game.click(main_screen::kScout);
    EXPECT_FALSE(developed);
    EXPECT_TRUE(looked);
    EXPECT_EQ(chassis(), before);
    EXPECT_EQ(game.mainVars.developmentCount, 4);
    EXPECT_EQ(game.state.money, 90);
    EXPECT_TRUE(game.click(main_screen::kDevelopChassis)) << "live again after the wait";
}

// Rivals: Int(draw × 10) mod 3 picks chassis (0), tyres (1) or engine (2).
void setUpRivalsAndDraws(Game& game) {
    for (int t = 0; t < kTeams; ++t) {
        TeamRecord& team = game.team(t);
        team.name = "T" + std::to_string(t);
        team.testDriver = static_cast<int16_t>(20 + t);
        team.chassisFactor = 1.005;
        team.engineHistory[0] = kEngine;
        team.tyreMaker = kTyre;
        game.driver(20 + t).name = "D" + std::to_string(t);
        game.driver(20 + t).devSkill = 0.001;
    }
    game.team(kPlayer).testDriver = kTester;
    game.team(0).chassisFactor = 0.9995; // below perfect: set back to exactly 1.0
    game.tables.engines[kEngine].devFactor = 1.0015;
    game.tables.tyres[kTyre].devFactor = 0.998; // the player's own development, lifted back
    // Teams 0, 1, 3..9 in order (the player's team 2 is skipped).
    game.random.queueDraws({0.0f, 0.25f, 0.15f, 0.35f, 0.29f, 0.29f, 0.99f, 0.5f, 0.1f});
}

void expectRivalsDeveloped(Game& game) {
    EXPECT_EQ(game.team(0).chassisFactor, 1.0);
    EXPECT_DOUBLE_EQ(game.team(4).chassisFactor, 1.004);
    EXPECT_EQ(game.team(kPlayer).chassisFactor, 1.005); // the player's team is left alone
    EXPECT_EQ(game.tables.tyres[kTyre].devFactor, 1.0);
    // 1.0015 − 0.001 (T1) − 0.001 (T5) ends below 1.0; T6 sets it back to 1.0 and T8
    // finds it there.
    EXPECT_EQ(game.tables.engines[kEngine].devFactor, 1.0);
}

TEST_F(DevelopmentTest, RivalsDevelopOneThingEachAndPerfectFactorsStayAtOne) {
    setUpRivalsAndDraws(game);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 9; ++i)
        host.duringWait[i] = [&] { shown.push_back(screen.text(main_screen::kTestDriverSpeech)); };
    game.calendar = {SeasonPhase::Aftermath, AftermathStage::RivalDevelopment};

    rivalDevelopmentNews(game);

    const std::vector<std::string> expected = {
        "T0のシャーシの仕上がりは完璧とのことです。",
        "T1はD1がホンドと協力してエンジンに改良を加えたそうです。",
        "T3のミッシェル製タイヤは完璧とのことです。",
        "T4のD4がシャーシに改良を加えたそうです。",
        "T5はD5がホンドと協力してエンジンに改良を加えたそうです。",
        "T6のホンドエンジンの仕上がりは完璧とのことです。",
        "T7のD7がシャーシに改良を加えたそうです。",
        "T8のホンドエンジンの仕上がりは完璧とのことです。",
        "T9のミッシェル製タイヤは完璧とのことです。",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(host.waits, std::vector<long>(9, 2000));
    EXPECT_EQ(screen.text(main_screen::kTestDriverSpeech), "");
    expectRivalsDeveloped(game);
}

// Where nobody watches (a season played on for the title odds) the same draws
// develop the same things, with nothing shown and no wait.
TEST_F(DevelopmentTest, RivalsDevelopTheSameWithoutTheNews) {
    setUpRivalsAndDraws(game);
    const std::string before = screen.text(main_screen::kTestDriverSpeech);
    developRivals(game, game);
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(screen.text(main_screen::kTestDriverSpeech), before);
    expectRivalsDeveloped(game);
}

} // namespace
} // namespace velora

namespace velora {
namespace {

// The opening world's SOUTHBER: chassis 1.006, FERRY engines (1.002, 1.002, 1.001:
// h = 1.003002) and ブリッジ tyres (1.001, 1.005, 1.002: h = 1.005006).
TEST(ScoutingWorld, OpeningWorldRival) {
    test::FakeHost host;
    Game game{host};
    createWorld(game);
    game.showForm(kMainForm);
    game.state.playerTeam = 0;
    game.screens.main.setEnabled(main_screen::kScoutedTeam, true);
    game.screens.main.setEnabled(main_screen::kScout, true);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i)
        host.duringWait[i] = [&] {
            shown.push_back(game.screens.main.text(main_screen::kTestDriverSpeech));
        };
    ASSERT_TRUE(game.choose(main_screen::kScoutedTeam, 5));
    ASSERT_TRUE(game.click(main_screen::kScout));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "SOUTHBERのシャーシはまだまだですね。（評価 D）",
                         "SOUTHBERのエンジン、FERRYは完成度は高いようです。（評価 B）",
                         "SOUTHBERのタイヤ、ブリッジはそこそこの出来ですね。（評価 C）",
                     }));
    EXPECT_EQ(game.state.money, 290);
}

} // namespace
} // namespace velora
