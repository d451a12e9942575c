// The settings window: pickers, renaming, game speed, save, load, close and quit.
#include "FakeHost.h"
#include "TempFolder.h"
#include "data/ShiftJis.h"
#include "engine/World.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/SaveFile.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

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
    void openFromSettingsButton() { ASSERT_TRUE(game.click(kMainForm, "Command20")); }
    void openFromSavePrompt() {
        host.answers.push_back(true);
        askToSave(game);
    }
    ScreenModel& settings() { return game.screens.settings; }
    bool press(const char* control) { return game.click(kSettingsForm, control); }
};

TEST_F(SettingsWindowTest, PickersStartAtTheirEndAndWrapAround) {
    auto driverName = [&](int i) { return game.driver(i).name; };
    auto teamName = [&](int i) { return game.team(i).name; };
    auto engineName = [&](int i) { return game.tables.engines[i].name; };
    auto tyreName = [&](int i) { return game.tables.tyres[i].name; };
    const struct {
        const char* name;
        const char* textBox;
        std::vector<const char*> presses;
        std::vector<int> shown;
        std::function<std::string(int)> entry;
    } cases[] = {
        {"driver, back first",
         "Text2",
         {"Command10", "Command10", "Command9", "Command9"},
         {29, 28, 29, 0},
         driverName},
        {"driver, forward first",
         "Text2",
         {"Command9", "Command9", "Command10", "Command10"},
         {0, 1, 0, 29},
         driverName},
        {"team", "Text1", {"Command8", "Command5", "Command5", "Command8"}, {9, 0, 1, 0}, teamName},
        {"engine",
         "Text3",
         std::vector<const char*>(13, "Command11"),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0},
         engineName},
        {"tyre", "Text4", std::vector<const char*>(5, "Command6"), {0, 1, 2, 3, 0}, tyreName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.unloadForm(kSettingsForm);
        openFromSettingsButton();
        for (size_t i = 0; i < c.presses.size(); ++i) {
            ASSERT_TRUE(press(c.presses[i]));
            EXPECT_EQ(settings().text(c.textBox), c.entry(c.shown[i])) << "press " << i;
        }
    }
}

TEST_F(SettingsWindowTest, EveryOpeningShowsTheWindowsOwnWords) {
    const struct {
        const char* control;
        const char* text;
    } words[] = {
        {"Label21", "チーム名"},
        {"Label22(0)", "ドライバー名"},
        {"Label22(1)", "エンジン名"},
        {"Label22(2)", "タイヤ名"},
        {"Command8", "<<"},
        {"Command5", ">>"},
        {"Command10", "<<"},
        {"Command9", ">>"},
        {"Command11", ">>"},
        {"Command6", ">>"},
        {"Command3", "変更"},
        {"Command13", "変更"},
        {"Command14", "変更"},
        {"Command15", "変更"},
        {"Text1", "名称変更可能です。"},
        {"Text2", "名称変更可能です。"},
        {"Text3", "名称変更可能です。"},
        {"Text4", "名称変更可能です。"},
        {"Label2", "おそい"},
        {"Label1", "はやい"},
        {"Command1", "セーブ"},
        {"Command2", "ロード"},
        {"Command12", "閉じる"},
        {"Command7", "終了"},
    };
    // The second opening follows one in which every box was picked into.
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        openFromSettingsButton();
        EXPECT_EQ(settings().caption(), "設定");
        for (const auto& w : words)
            EXPECT_EQ(settings().text(w.control), w.text) << w.control;
        EXPECT_EQ(settings().get("Slider1").minimum, -5);
        EXPECT_EQ(settings().get("Slider1").maximum, 5);
        for (const char* picker : {"Command5", "Command9", "Command11", "Command6"})
            press(picker);
        press("Command12");
    }
}

TEST_F(SettingsWindowTest, EveryOpeningStartsThePickersAfresh) {
    openFromSettingsButton();
    press("Command9");
    press("Command9");
    ASSERT_TRUE(press("Command12"));
    EXPECT_FALSE(settings().shown());
    openFromSettingsButton();
    press("Command9");
    EXPECT_EQ(settings().text("Text2"), game.driver(0).name);
}

TEST_F(SettingsWindowTest, RenamingWritesTheNameAtTheCursorAndRefreshesTheMainScreen) {
    game.state.playerTeam = 0;
    openFromSettingsButton();
    // Before any pick the cursor is on entry 0, and the box holds its first text.
    ASSERT_TRUE(press("Command3"));
    EXPECT_EQ(game.team(0).name, "名称変更可能です。");
    EXPECT_EQ(game.screens.main.text("Label8"), "名称変更可能です。");
    EXPECT_EQ(game.screens.main.text("Label5(0)"), "それでは前回セーブされたところから始めます。");

    const struct {
        const char* picker;
        int presses;
        const char* textBox;
        const char* apply;
        std::function<std::string()> renamed;
    } groups[] = {
        {"Command10", 2, "Text2", "Command13", [&] { return game.driver(28).name; }},
        {"Command11", 3, "Text3", "Command14", [&] { return game.tables.engines[2].name; }},
        {"Command6", 4, "Text4", "Command15", [&] { return game.tables.tyres[3].name; }},
        {"Command5", 1, "Text1", "Command3", [&] { return game.team(0).name; }},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.apply);
        for (int i = 0; i < g.presses; ++i)
            press(g.picker);
        for (const std::string name : {"新しい名前, \"x\"", ""}) {
            ASSERT_TRUE(game.type(kSettingsForm, g.textBox, name));
            ASSERT_TRUE(press(g.apply));
            EXPECT_EQ(g.renamed(), name);
        }
    }
}

TEST_F(SettingsWindowTest, ANameThatCannotBeSavedIsRefused) {
    openFromSettingsButton();
    press("Command9"); // driver 0
    const std::string before = game.driver(0).name;
    for (const std::string bad : {"A\nB", "A\r\nB", "\xF0\x9F\x8F\x81"}) {
        SCOPED_TRACE(bad);
        game.screens.main.setText(ControlName{"Label5(0)"}, "");
        game.type(kSettingsForm, "Text2", bad);
        ASSERT_TRUE(press("Command13"));
        EXPECT_EQ(game.driver(0).name, before);
        EXPECT_EQ(
            game.screens.main.text("Label5(0)"),
            "その名前にはセーブできない文字（改行や一部の記号など）が含まれています。名前は変更しませんでした。");
    }
}

TEST_F(SettingsWindowTest, ANameIsTakenAsItWillReadBackFromTheSaveFile) {
    openFromSettingsButton();
    press("Command9"); // driver 0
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
        game.type(kSettingsForm, "Text2", c.typed);
        ASSERT_TRUE(press("Command13"));
        EXPECT_EQ(game.driver(0).name, c.kept);
        EXPECT_EQ(settings().text("Text2"), c.kept);
        // Saving and loading changes it no more.
        auto bytes = utf8ToCp932(game.driver(0).name);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(cp932ToUtf8(*bytes), c.kept);
    }
}

TEST_F(SettingsWindowTest, TheSpeedSliderSetsTheGameSpeedAtOnce) {
    game.unloadForm(kSettingsForm); // the main screen loaded it with the speed of its time
    game.state.gameSpeed = 3;
    openFromSettingsButton();
    EXPECT_EQ(settings().get("Slider1").value, 3);
    for (int v : {-5, 0, 5}) {
        ASSERT_TRUE(game.slide(kSettingsForm, "Slider1", v));
        EXPECT_EQ(game.state.gameSpeed, v);
    }
    EXPECT_FALSE(game.slide(kSettingsForm, "Slider1", 6));
    EXPECT_FALSE(game.slide(kSettingsForm, "Slider1", -6));
    EXPECT_EQ(game.state.gameSpeed, 5);
}

TEST_F(SettingsWindowTest, SaveIsEnabledOnlyThroughTheSavePrompt) {
    openFromSettingsButton();
    EXPECT_FALSE(settings().enabled("Command1"));
    EXPECT_FALSE(press("Command1"));
    press("Command12");

    host.answers.push_back(false);
    askToSave(game);
    EXPECT_FALSE(settings().shown());

    openFromSavePrompt();
    EXPECT_EQ(host.questions.back(), "セーブしますか？");
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(settings().enabled("Command1"));
    press("Command12");

    openFromSettingsButton();
    EXPECT_FALSE(settings().enabled("Command1"));
}

TEST_F(SettingsWindowTest, SavingWritesTheFileWaitsAndClosesTheWindow) {
    game.state.money = 1234;
    openFromSavePrompt();
    ASSERT_TRUE(press("Command1"));
    EXPECT_TRUE(folder.exists("data.if1"));
    EXPECT_EQ(host.waits.back(), 100);
    EXPECT_FALSE(settings().shown());

    // A failed save leaves the window open with its reason on the secretary's line.
    game.state.saveFolder = folder.file("missing");
    host.waits.clear();
    openFromSavePrompt();
    ASSERT_TRUE(press("Command1"));
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(settings().enabled("Command1"));
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(game.screens.main.text("Label5(0)"),
              "セーブできませんでした。前回のセーブデータはそのまま残っています。");
}

TEST_F(SettingsWindowTest, LoadingRestoresTheGameAndKeepsTheWindowOpen) {
    openFromSettingsButton();
    ASSERT_TRUE(press("Command2"));
    EXPECT_EQ(game.screens.main.text("Label5(0)"),
              "セーブデータが見つかりません。ロードを中止しました。");
    EXPECT_EQ(game.state.money, 300);

    game.state.playerTeam = 6;
    game.state.money = 410;
    game.state.gameSpeed = -2;
    game.state.dialogueStep = 155;
    ASSERT_TRUE(saveGame(game));
    game.state.playerTeam = 10;
    game.state.money = 1;
    game.state.gameSpeed = 2;
    game.state.dialogueStep = 0;

    ASSERT_TRUE(press("Command2"));
    EXPECT_TRUE(settings().shown());
    EXPECT_EQ(game.state.money, 410);
    EXPECT_EQ(game.state.dialogueStep, 155);
    EXPECT_EQ(game.screens.main.text("Label8"), "JACKER");
    EXPECT_EQ(game.screens.main.text("Label6"), "410 i");
    EXPECT_EQ(game.screens.main.text("Label5(0)"), "それでは前回セーブされたところから始めます。");
    EXPECT_EQ(settings().get("Slider1").value, -2);
}

TEST_F(SettingsWindowTest, QuitAsksAndEndsOnlyOnYes) {
    openFromSettingsButton();
    ASSERT_TRUE(press("Command7"));
    EXPECT_EQ(host.questions.back(), "ゲームを終了いたします。よろしいですか？");
    EXPECT_FALSE(host.ended);
    EXPECT_TRUE(settings().shown());
    EXPECT_TRUE(game.screens.main.shown());

    host.answers.push_back(true);
    ASSERT_TRUE(press("Command7"));
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(game.isLoaded(kMainForm));
    EXPECT_FALSE(game.isLoaded(kSettingsForm));
}

} // namespace
} // namespace velora
