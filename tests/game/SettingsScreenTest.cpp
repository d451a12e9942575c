// The settings window: pickers, renaming, game speed, save, load, close and quit.
#include "FakeHost.h"
#include "TempFolder.h"
#include "data/ShiftJis.h"
#include "engine/World.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/SaveFile.h"
#include "presentation/management/UnsavedPlay.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// Each test uses its own temporary folder as the app folder, so save files do not pass between
// tests. The main form is shown before any window opens.
class SettingsWindowTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakeHost host;
    Game game{host};

    void SetUp() override {
        game.state.appFolder = folder.path();
        createWorld(game);
        game.showForm(kMainForm);
    }
    void openFromSettingsButton() { ASSERT_TRUE(game.click(main_screen::kSettings)); }
    // Queues Yes for the save question before askToSave, which then opens the window with Save
    // enabled.
    void openFromSavePrompt() {
        host.answers.push_back(true);
        askToSave(game);
    }
    ScreenModel& settings() { return game.screens.settings; }
    bool press(SettingsControl control) { return game.click(control); }
};

// In a fresh window, Previous shows the last entry and Next shows entry 0, and both wrap. The
// created world has 30 drivers, 10 teams, 12 engines and 4 tyres; engines and tyres are only
// stepped forward.
TEST_F(SettingsWindowTest, PickersStartAtTheirEndAndWrapAround) {
    auto driverName = [&](int i) { return game.driver(i).name; };
    auto teamName = [&](int i) { return game.team(i).name; };
    auto engineName = [&](int i) { return game.tables.engines[i].name; };
    auto tyreName = [&](int i) { return game.tables.tyres[i].name; };
    const struct {
        const char* name;
        SettingsControl textBox;
        std::vector<SettingsControl> presses;
        // shown[i] is the entry expected after presses[i], so both lists must have the same
        // length.
        std::vector<int> shown;
        std::function<std::string(int)> entry;
    } cases[] = {
        {"driver, back first",
         settings_screen::kDriverNameBox,
         {settings_screen::kDriverPrevious, settings_screen::kDriverPrevious,
          settings_screen::kDriverNext, settings_screen::kDriverNext},
         {29, 28, 29, 0},
         driverName},
        {"driver, forward first",
         settings_screen::kDriverNameBox,
         {settings_screen::kDriverNext, settings_screen::kDriverNext,
          settings_screen::kDriverPrevious, settings_screen::kDriverPrevious},
         {0, 1, 0, 29},
         driverName},
        {"team",
         settings_screen::kTeamNameBox,
         {settings_screen::kTeamPrevious, settings_screen::kTeamNext, settings_screen::kTeamNext,
          settings_screen::kTeamPrevious},
         {9, 0, 1, 0},
         teamName},
        {"engine",
         settings_screen::kEngineNameBox,
         std::vector<SettingsControl>(13, settings_screen::kEngineNext),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0},
         engineName},
        {"tyre",
         settings_screen::kTyreNameBox,
         std::vector<SettingsControl>(5, settings_screen::kTyreNext),
         {0, 1, 2, 3, 0},
         tyreName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is unloaded so that each case starts with fresh cursors.
        game.unloadForm(kSettingsForm);
        openFromSettingsButton();
        for (size_t i = 0; i < c.presses.size(); ++i) {
            ASSERT_TRUE(press(c.presses[i]));
            EXPECT_EQ(settings().text(c.textBox), c.entry(c.shown[i])) << "press " << i;
        }
    }
}

// Labels, default box texts and the speed range −5 to 5 must match on both openings, so nothing
// picked in one opening is kept by the next.
TEST_F(SettingsWindowTest, EveryOpeningShowsTheWindowsOwnWords) {
    const struct {
        SettingsControl control;
        const char* text;
    } words[] = {
        {settings_screen::kTeamHeading, "チーム名"},
        {settings_screen::kDriverHeading, "ドライバー名"},
        {settings_screen::kEngineHeading, "エンジン名"},
        {settings_screen::kTyreHeading, "タイヤ名"},
        {settings_screen::kTeamPrevious, "<<"},
        {settings_screen::kTeamNext, ">>"},
        {settings_screen::kDriverPrevious, "<<"},
        {settings_screen::kDriverNext, ">>"},
        {settings_screen::kEngineNext, ">>"},
        {settings_screen::kTyreNext, ">>"},
        {settings_screen::kRenameTeamButton, "変更"},
        {settings_screen::kRenameDriverButton, "変更"},
        {settings_screen::kRenameEngineButton, "変更"},
        {settings_screen::kRenameTyreButton, "変更"},
        {settings_screen::kTeamNameBox, "名称変更可能です。"},
        {settings_screen::kDriverNameBox, "名称変更可能です。"},
        {settings_screen::kEngineNameBox, "名称変更可能です。"},
        {settings_screen::kTyreNameBox, "名称変更可能です。"},
        {settings_screen::kSlowLabel, "おそい"},
        {settings_screen::kFastLabel, "はやい"},
        {settings_screen::kSave, "セーブ"},
        {settings_screen::kLoad, "ロード"},
        {settings_screen::kClose, "閉じる"},
        {settings_screen::kQuit, "終了"},
    };
    // The second opening follows one in which every box was picked into.
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        openFromSettingsButton();
        EXPECT_EQ(settings().caption(), "設定");
        for (const auto& w : words)
            EXPECT_EQ(settings().text(w.control), w.text) << w.control;
        EXPECT_EQ(settings().get(settings_screen::kGameSpeed).minimum, -5);
        EXPECT_EQ(settings().get(settings_screen::kGameSpeed).maximum, 5);
        for (SettingsControl picker : {settings_screen::kTeamNext, settings_screen::kDriverNext,
                                       settings_screen::kEngineNext, settings_screen::kTyreNext})
            press(picker);
        press(settings_screen::kClose);
    }
}

// Two Next presses reach driver 1. After closing and reopening, one Next shows driver 0 again, so
// the cursor was reset.
TEST_F(SettingsWindowTest, EveryOpeningStartsThePickersAfresh) {
    openFromSettingsButton();
    press(settings_screen::kDriverNext);
    press(settings_screen::kDriverNext);
    ASSERT_TRUE(press(settings_screen::kClose));
    EXPECT_FALSE(settings().shown());
    openFromSettingsButton();
    press(settings_screen::kDriverNext);
    EXPECT_EQ(settings().text(settings_screen::kDriverNameBox), game.driver(0).name);
}

// Player team 0 is set so that renaming team 0 changes the main screen's team header. Renaming
// writes the box's text into the entry under the cursor and refreshes the main screen, which also
// sets the secretary's line.
TEST_F(SettingsWindowTest, RenamingWritesTheNameAtTheCursorAndRefreshesTheMainScreen) {
    game.state.playerTeam = 0;
    openFromSettingsButton();
    // Before any pick the cursor is on entry 0, and the box holds its first text.
    ASSERT_TRUE(press(settings_screen::kRenameTeamButton));
    EXPECT_EQ(game.team(0).name, "名称変更可能です。");
    EXPECT_EQ(game.screens.main.text(main_screen::kTeamHeader), "名称変更可能です。");
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
              "それでは前回セーブされたところから始めます。");

    // All groups run in one window, so each picker keeps its place. Two Previous presses reach
    // driver 28, three Next presses reach engine 2, four reach tyre 3, and one team Next reaches
    // team 0.
    const struct {
        SettingsControl picker;
        int presses;
        SettingsControl textBox;
        SettingsControl apply;
        std::function<std::string()> renamed;
    } groups[] = {
        {settings_screen::kDriverPrevious, 2, settings_screen::kDriverNameBox,
         settings_screen::kRenameDriverButton, [&] { return game.driver(28).name; }},
        {settings_screen::kEngineNext, 3, settings_screen::kEngineNameBox,
         settings_screen::kRenameEngineButton, [&] { return game.tables.engines[2].name; }},
        {settings_screen::kTyreNext, 4, settings_screen::kTyreNameBox,
         settings_screen::kRenameTyreButton, [&] { return game.tables.tyres[3].name; }},
        {settings_screen::kTeamNext, 1, settings_screen::kTeamNameBox,
         settings_screen::kRenameTeamButton, [&] { return game.team(0).name; }},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.apply);
        for (int i = 0; i < g.presses; ++i)
            press(g.picker);
        // A name with a comma and a double quote, and the empty name, are both stored exactly as
        // typed.
        for (const std::string name : {"新しい名前, \"x\"", ""}) {
            ASSERT_TRUE(game.type(g.textBox, name));
            ASSERT_TRUE(press(g.apply));
            EXPECT_EQ(g.renamed(), name);
        }
    }
}

// A line break (LF or CRLF) or a four-byte UTF-8 character is refused: the name stays and the
// secretary's line explains. Her line is cleared before each try so that each expectation is set
// by that press.
TEST_F(SettingsWindowTest, ANameThatCannotBeSavedIsRefused) {
    openFromSettingsButton();
    press(settings_screen::kDriverNext); // driver 0
    const std::string before = game.driver(0).name;
    for (const std::string bad : {"A\nB", "A\r\nB", "\xF0\x9F\x8F\x81"}) {
        SCOPED_TRACE(bad);
        game.screens.main.setText(main_screen::kSecretarySpeech, "");
        game.type(settings_screen::kDriverNameBox, bad);
        ASSERT_TRUE(press(settings_screen::kRenameDriverButton));
        EXPECT_EQ(game.driver(0).name, before);
        EXPECT_EQ(
            game.screens.main.text(main_screen::kSecretarySpeech),
            "その名前にはセーブできない文字（改行や一部の記号など）が含まれています。名前は変更しませんでした。");
    }
}

// The stored name is the one a save and load would return, and the box is rewritten to it. A
// further round trip through CP932 must then give back the same text.
TEST_F(SettingsWindowTest, ANameIsTakenAsItWillReadBackFromTheSaveFile) {
    openFromSettingsButton();
    press(settings_screen::kDriverNext); // driver 0
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"波〜線", "波～線"},         // U+301C comes back as U+FF5E
        {"A−B", "A－B"},              // U+2212 comes back as U+FF0D
        {"¥100", "\\100"},            // the yen sign shares its byte with the backslash
        {"カタカナ～", "カタカナ～"}, // a name that survives as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        game.type(settings_screen::kDriverNameBox, c.typed);
        ASSERT_TRUE(press(settings_screen::kRenameDriverButton));
        EXPECT_EQ(game.driver(0).name, c.kept);
        EXPECT_EQ(settings().text(settings_screen::kDriverNameBox), c.kept);
        // Saving and loading changes it no more.
        auto bytes = utf8ToCp932(game.driver(0).name);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(cp932ToUtf8(*bytes), c.kept);
    }
}

// Sliding writes gameSpeed at once. Values outside −5 to 5 are refused, and the last accepted
// speed, 5, stays.
TEST_F(SettingsWindowTest, TheSpeedSliderSetsTheGameSpeedAtOnce) {
    game.unloadForm(kSettingsForm); // the main screen loaded it with the speed of its time
    game.state.gameSpeed = 3;
    openFromSettingsButton();
    EXPECT_EQ(settings().get(settings_screen::kGameSpeed).value, 3);
    for (int v : {-5, 0, 5}) {
        ASSERT_TRUE(game.slide(settings_screen::kGameSpeed, v));
        EXPECT_EQ(game.state.gameSpeed, v);
    }
    EXPECT_FALSE(game.slide(settings_screen::kGameSpeed, 6));
    EXPECT_FALSE(game.slide(settings_screen::kGameSpeed, -6));
    EXPECT_EQ(game.state.gameSpeed, 5);
}

// Save is enabled only for an opening made by Yes to the save question. No opens nothing, and a
// later opening from the settings button has Save disabled again.
TEST_F(SettingsWindowTest, SaveIsEnabledOnlyThroughTheSavePrompt) {
    openFromSettingsButton();
    EXPECT_FALSE(settings().enabled(settings_screen::kSave));
    EXPECT_FALSE(press(settings_screen::kSave));
    press(settings_screen::kClose);

    host.answers.push_back(false);
    askToSave(game);
    EXPECT_FALSE(settings().shown());

    openFromSavePrompt();
    EXPECT_EQ(host.questions.back(), "セーブしますか？");
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(settings().enabled(settings_screen::kSave));
    press(settings_screen::kClose);

    openFromSettingsButton();
    EXPECT_FALSE(settings().enabled(settings_screen::kSave));
}

// A good save writes data.if1 to the app folder, waits 100 ms and closes the window.
TEST_F(SettingsWindowTest, SavingWritesTheFileWaitsAndClosesTheWindow) {
    game.state.money = 1234;
    openFromSavePrompt();
    ASSERT_TRUE(press(settings_screen::kSave));
    EXPECT_TRUE(folder.exists("data.if1"));
    EXPECT_EQ(host.waits.back(), 100);
    EXPECT_FALSE(settings().shown());

    // A failed save leaves the window open with its reason on the secretary's line.
    game.state.saveFolder = folder.file("missing");
    // A save folder that does not exist makes the save fail. There is no wait, and the window
    // stays open with Save still enabled so the save can be tried again.
    host.waits.clear();
    openFromSavePrompt();
    ASSERT_TRUE(press(settings_screen::kSave));
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(settings().enabled(settings_screen::kSave));
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
              "セーブできませんでした。前回のセーブデータはそのまま残っています。");
}

// With no file yet, the load stops at the not-found line, and money keeps the created world's 300.
TEST_F(SettingsWindowTest, LoadingRestoresTheGameAndKeepsTheWindowOpen) {
    openFromSettingsButton();
    ASSERT_TRUE(press(settings_screen::kLoad));
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
              "セーブデータが見つかりません。ロードを中止しました。");
    EXPECT_EQ(game.state.money, 300);

    game.state.playerTeam = 6;
    game.state.money = 410;
    game.state.gameSpeed = -2;
    game.state.dialogueStep = stepNumber(Step::ShowOurPoints);
    // The save holds team 6, money 410, speed −2 and ShowOurPoints. Each is changed afterwards, so
    // the load must bring all four back.
    ASSERT_TRUE(saveGame(game));
    game.state.playerTeam = 10;
    game.state.money = 1;
    game.state.gameSpeed = 2;
    game.state.dialogueStep = stepNumber(Step::Greeting);

    // Yes gives up the play since the save. The load then refreshes the main screen with team 6's
    // name and the money, moves the open window's slider and leaves the window open.
    host.answers.push_back(true); // the play since the save is given up
    ASSERT_TRUE(press(settings_screen::kLoad));
    EXPECT_TRUE(settings().shown());
    EXPECT_EQ(game.state.money, 410);
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ShowOurPoints));
    EXPECT_EQ(game.screens.main.text(main_screen::kTeamHeader), "JACKER");
    EXPECT_EQ(game.screens.main.text(main_screen::kMoney), "410 i");
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
              "それでは前回セーブされたところから始めます。");
    EXPECT_EQ(settings().get(settings_screen::kGameSpeed).value, -2);
}

// markPlaySaved marks the current state as saved, so only changes made after it count as unsaved
// play.
TEST_F(SettingsWindowTest, LoadAndQuitWarnOfPlayNotYetSaved) {
    markPlaySaved(game); // as the program's start does
    openFromSettingsButton();
    game.state.playerTeam = 6; // a game under way, as a save can hold it
    game.state.dialogueStep = stepNumber(Step::ShowOurPoints);
    ASSERT_TRUE(saveGame(game));
    game.state.money = 999; // played on since the save
    // Money has changed since the save, so the load warns and asks, and with no Yes queued the
    // answer is No.
    ASSERT_TRUE(press(settings_screen::kLoad));
    ASSERT_EQ(host.questions.size(), 1u) << "a load that would lose play asks first";
    EXPECT_EQ(host.warnings.back(), kUnsavedPlayWarning);
    EXPECT_EQ(game.state.money, 999) << "answered No, the game in play stays";

    host.answers.push_back(true);
    ASSERT_TRUE(press(settings_screen::kLoad));
    // The file holds the world's starting money, 300, because it was saved before money was
    // changed.
    EXPECT_EQ(game.state.money, 300);
    ASSERT_TRUE(press(settings_screen::kLoad));
    EXPECT_EQ(host.questions.size(), 2u) << "nothing to lose: the load asks nothing";

    // Quit with nothing unsaved gives an empty warning. No Yes is queued, so the game goes on.
    ASSERT_TRUE(press(settings_screen::kQuit));
    EXPECT_EQ(host.warnings.back(), "") << "nothing unsaved, nothing to warn of";
    game.state.money = 5;
    ASSERT_TRUE(press(settings_screen::kClose));
    openFromSettingsButton(); // a fresh window still knows what was saved
    ASSERT_TRUE(press(settings_screen::kQuit));
    EXPECT_EQ(host.warnings.back(), kUnsavedPlayWarning);
    EXPECT_FALSE(host.ended);
}

// With no Yes queued, Quit leaves both windows up. With Yes, the host ends and both forms are
// unloaded.
TEST_F(SettingsWindowTest, QuitAsksAndEndsOnlyOnYes) {
    openFromSettingsButton();
    ASSERT_TRUE(press(settings_screen::kQuit));
    EXPECT_EQ(host.questions.back(), "ゲームを終了いたします。よろしいですか？");
    EXPECT_FALSE(host.ended);
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(game.screens.main.shown());

    host.answers.push_back(true);
    ASSERT_TRUE(press(settings_screen::kQuit));
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(game.isLoaded(kMainForm));
    EXPECT_FALSE(game.isLoaded(kSettingsForm));
}

} // namespace
} // namespace velora
