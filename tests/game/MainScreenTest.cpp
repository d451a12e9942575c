// The management screen's loading in its two start states, the development fee and
// the close box.
#include "presentation/management/MainScreen.h"
#include "FakeHost.h"
#include "engine/World.h"
#include "engine/season/RaceAftermath.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace velora {
namespace {

// `ready` is mainScreenReady before loading (0 for a new game, 1 for a return from a race); the
// money, caption, step and team fields are the values expected after the load.
struct LoadCase {
    const char* name;
    int16_t ready;
    int16_t moneyBefore;
    int16_t moneyAfter;
    int16_t season;
    const char* seasonCaption;
    const char* roundCaption;
    const char* secretary;
    Step step;
    int16_t playerTeam;
    const char* coursePicture;
};

// A new game opens on the placeholder team with 300 i and the greeting; a return
// from a race earns 10 i and leads to the post-race step. Both leave only the
// confirm, settings and standings buttons usable and start a fresh stay.
TEST(MainScreenLoad, BothStartStates) {
    // The new game shows "1年目" even though the season is 7, and it lifts −5 i to 300. A return
    // adds 10 i (32 → 42), but 32767, the int16_t maximum, stays 32767 instead of overflowing.
    const std::vector<LoadCase> cases = {
        {"new game", 0, -5, 300, 7, "1年目", "",
         "はじめまして！まずは設定をしていただくために下の確認ボタンを押してください。",
         Step::Development, kNoTeam, "f20.ico"},
        {"back from a race", 1, 32, 42, 3, "3年目", "レース結果", "", Step::FirstCarResult, 6,
         "f5.gif"},
        {"back with full funds", 1, 32767, 32767, 2, "2年目", "レース結果", "",
         Step::FirstCarResult, 6, "f5.gif"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeHost host;
        auto game = std::make_unique<Game>(host);
        createWorld(*game);
        // Test drivers are numbered after the race drivers, one per team, so the test-driver name
        // and cursor checks see distinct values.
        for (int t = 0; t < kTeams; ++t) // every team with a test driver of its own
            game->team(t).testDriver = static_cast<int16_t>(kRaceDrivers + t);
        GameState& st = game->state;
        st.appFolder = "/game";
        st.mainScreenReady = c.ready;
        st.playerTeam = 6;
        st.money = c.moneyBefore;
        st.season = c.season;
        st.round = 5;
        st.dialogueStep = stepNumber(Step::Development);
        st.mainTop = 120;
        st.mainLeft = 340;
        st.setupSlider = -4;
        st.gameSpeed = 3;
        MainScreenVars& v = game->mainVars;
        v.developmentCount = 4;
        v.sponsorRetries = 0;
        v.viewedSeason = 5;
        // This runs before showForm, so the load finds the aftermath already started.
        if (c.ready != 0)
            beginAftermath(*game); // back from a race
        game->showForm(kMainForm);

        const ScreenModel& s = game->screens.main;
        EXPECT_EQ(st.mainScreenReady, 1);
        EXPECT_EQ(st.money, c.moneyAfter);
        EXPECT_EQ(s.text(main_screen::kMoney), std::to_string(c.moneyAfter) + " i");
        EXPECT_EQ(s.text(main_screen::kSeasonHeader), c.seasonCaption);
        EXPECT_EQ(s.text(main_screen::kRoundTitle), c.roundCaption);
        EXPECT_EQ(s.text(main_screen::kSecretarySpeech), c.secretary);
        EXPECT_EQ(st.dialogueStep,
                  stepNumber(c.step)); // a new game leaves the step to the confirm button
        EXPECT_EQ(st.playerTeam, c.playerTeam);
        EXPECT_EQ(s.get(main_screen::kCoursePicture).picture,
                  "/game/pic/" + std::string(c.coursePicture));
        const TeamRecord& team = game->team(c.playerTeam);
        EXPECT_EQ(s.text(main_screen::kTeamHeader), team.name);
        EXPECT_EQ(s.text(main_screen::kTeamName), team.name);
        EXPECT_EQ(s.text(main_screen::kFirstDriverName), game->driver(team.firstDriver).name);
        EXPECT_EQ(s.text(main_screen::kSecondDriverName), game->driver(team.secondDriver).name);
        EXPECT_EQ(s.text(main_screen::kTestDriverName), game->driver(team.testDriver).name);
        EXPECT_EQ(s.text(main_screen::kEngineHeader),
                  game->tables.engines.at(game->engineOf(c.playerTeam)).name);
        EXPECT_EQ(s.text(main_screen::kTyreHeader),
                  game->tables.tyres.at(game->tyreOf(c.playerTeam)).name);
        // Only a return restores the saved position (120, 340) and sets the driver cursors; the
        // test-driver cursor is the driver's number minus 20.
        if (c.ready) {
            EXPECT_EQ(s.top(), 120);
            EXPECT_EQ(s.left(), 340);
            EXPECT_EQ(v.firstDriverCursor, team.firstDriver);
            EXPECT_EQ(v.secondDriverCursor, team.secondDriver);
            EXPECT_EQ(v.testDriverCursor, team.testDriver - 20);
        }

        // Both start states reset the stay: 4 actions become 0, 0 sponsor retries become 3, and
        // the viewed season 5 becomes 0.
        EXPECT_EQ(v.developmentCount, 0);
        EXPECT_EQ(v.sponsorRetries, 3);
        EXPECT_EQ(v.viewedSeason, 0);
        // The slider and the game speed are copied from the state into their controls; the
        // settings form is loaded but stays hidden.
        EXPECT_EQ(s.get(main_screen::kSetupSlider).value, -4);
        EXPECT_EQ(game->screens.settings.get(settings_screen::kGameSpeed).value, 3);
        EXPECT_TRUE(game->isLoaded(kSettingsForm));
        EXPECT_FALSE(game->screens.settings.shown());
        EXPECT_EQ(s.get(main_screen::kTeamRecord).items.size(), size_t(kTeams));
        EXPECT_EQ(s.get(main_screen::kScoutedTeam).items, s.get(main_screen::kTeamRecord).items);
        EXPECT_EQ(s.get(main_screen::kDriverRecord).items.size(), size_t(kDrivers));
        EXPECT_EQ(s.get(main_screen::kDriverRecord).items.back(), game->driver(kDrivers - 1).name);

        // Only buttons, sliders and combos are checked, by id: each one must be enabled exactly
        // when it is one of these five.
        const std::set<std::string_view> usable = {
            main_screen::kConfirm.id, main_screen::kSettings.id,
            main_screen::kConstructorsStandings.id, main_screen::kDriversStandings.id,
            main_screen::kTitleOdds.id};
        for (const ControlDef& def : mainScreenControls()) {
            if (def.kind != ControlKind::Button && def.kind != ControlKind::Slider &&
                def.kind != ControlKind::Combo)
                continue;
            SCOPED_TRACE(def.name.id);
            EXPECT_EQ(s.get(def.name).enabled, usable.count(def.name.id) == 1);
        }
    }
}

// The fee is 10 i, floored at zero: 11 → 1, 5 → 0, a debt of −40 is raised to 0, and 300 → 290.
// One Game is reused with no world built, and the money label follows every change.
TEST(MainScreenLoad, DevelopmentFeeNeverLeavesTheFundsBelowZero) {
    struct FeeCase {
        int16_t before;
        int16_t after;
    };
    test::FakeHost host;
    Game game{host};
    for (const FeeCase& c :
         std::vector<FeeCase>{{11, 1}, {10, 0}, {5, 0}, {0, 0}, {-40, 0}, {300, 290}}) {
        SCOPED_TRACE(c.before);
        game.state.money = c.before;
        chargeDevelopmentFee(game);
        EXPECT_EQ(game.state.money, c.after);
        EXPECT_EQ(game.screens.main.text(main_screen::kMoney), std::to_string(c.after) + " i");
    }
}

// The close box is refused; the game itself can still close the window.
TEST(MainScreenLoad, CloseBoxIsRefused) {
    test::FakeHost host;
    Game game{host};
    createWorld(game);
    game.showForm(kMainForm);
    // With no answer queued, FakeHost answers No, so the window stays open.
    EXPECT_FALSE(game.requestClose(kMainForm));
    EXPECT_TRUE(game.isLoaded(kMainForm));
    EXPECT_TRUE(game.screens.main.shown());
    // unloadForm removes the form directly, without the refusal that requestClose meets.
    game.unloadForm(kMainForm);
    EXPECT_FALSE(game.isLoaded(kMainForm));
}

} // namespace
} // namespace velora

namespace velora {
namespace {

// The management screen's close box is the way out players try first: it asks the
// quit question, and only Yes ends the game. Inside a wait it asks nothing.
TEST(MainScreenCloseBox, AsksWhetherToQuit) {
    test::FakeHost host;
    Game game(host);
    createWorld(game);
    game.showForm(kMainForm);
    // The empty answer queue makes the quit question a No.
    EXPECT_FALSE(game.requestClose(kMainForm));
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions.back(), "ゲームを終了いたします。よろしいですか？");
    EXPECT_FALSE(host.ended) << "answered No, the game goes on";
    EXPECT_TRUE(game.screens.main.shown());

    // The close request is made from inside the first wait; it must be refused without a question.
    host.duringWait[0] = [&] { EXPECT_FALSE(game.requestClose(kMainForm)); };
    game.waitMs(100);
    EXPECT_EQ(host.questions.size(), 1u) << "nothing is asked inside a wait";

    // A queued Yes answers the next quit question, and the host's endProgram then sets `ended`.
    host.answers.push_back(true);
    game.requestClose(kMainForm);
    EXPECT_TRUE(host.ended);
}

} // namespace
} // namespace velora
