// Saving and loading data.if1 on disk: a whole game survives the trip, a damaged
// or missing file changes nothing, and a failed save keeps the last good one.
#include "presentation/management/SaveFile.h"
#include "FakeHost.h"
#include "SaveLines.h"
#include "TempFolder.h"
#include "data/SaveCodec.h"
#include "engine/World.h"
#include "presentation/management/MainScreen.h"
#include "presentation/race/RaceScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace velora {
namespace {

// Fixture for the save and load tests. Each test gets its own temporary folder as the program
// folder, a fake host, and a game built by createWorld. Saves land in that temporary folder unless
// a test sets saveFolder.
class SaveFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakeHost host;
    Game game{host};

    // The season is set to 1 because the loader refuses season 0, as the damaged-file test shows.
    // A fresh world therefore needs a season before its save can load back.
    void SetUp() override {
        game.state.appFolder = folder.path();
        createWorld(game);
        game.state.season = 1; // as in every game that can be saved
    }

    // A played game: values of every kind, including the awkward ones.
    void playSomeSeasons(Game& g) {
        // Each value stresses the writer: a name with a comma and quotes, an empty name, non-ASCII
        // text, a third with no exact decimal form, negative money and slider, and history entries
        // at both ends, index 0 and index 19.
        g.state.mainScreenReady = 1;
        g.state.playerTeam = 4;
        g.state.raceDriverNos = {8, 9, 0};
        g.state.season = 3;
        g.state.money = -250;
        g.state.round = 11;
        g.state.dialogueStep = stepNumber(Step::LeaveForRace);
        g.state.setupSlider = -7;
        g.state.gameSpeed = 4;
        g.team(4).name = "BER, \"Racing\"";
        g.team(2).name = "";
        g.driver(8).name = "ニュー～ネーム";
        g.driver(3).condition = 1.0 / 3;
        g.driver(5).pointsHistory = {};
        g.driver(5).pointsHistory[0] = 36;
        g.driver(5).pointsHistory[19] = -4;
        g.driver(6).teamHistory[19] = 10;
        g.driver(7).recordHistory[3] = "0";
        g.team(1).engineHistory[5] = 11;
        g.team(1).pitLap2 = 31;
        g.team(1).pitPlanCount = 2;
        g.team(4).raceEntryFlag = 1;
        g.tables.engines[3].devFactor = 0.998;
        g.tables.tyres[1].name = "";
        g.tables.courses[6].recordLapMs = 75123;
        g.tables.courses[6].recordDriver = g.driver(8).name;
        g.tables.courses[6].recordSeason = "2";
    }
    // The lines a save would write serve as a check on every saved field at once. Two games match
    // here exactly when the writer sees no difference between them.
    std::vector<std::string> savedLines(const Game& g) { return saveFileLines(g.tables, g.state); }
    const std::string& secretary() { return game.screens.main.text(main_screen::kSecretarySpeech); }
};

TEST_F(SaveFileTest, AWholeGameSurvivesSaveAndLoad) {
    playSomeSeasons(game);
    ASSERT_TRUE(saveGame(game));
    // 3396 lines holding only CRLF would be 6792 bytes, so a larger file shows the lines carry
    // values.
    EXPECT_GT(folder.read("data.if1").size(), 3396u * 2);
    EXPECT_FALSE(folder.exists("data.if1.tmp"));

    // A second game with its own host and a fresh world, so nothing from the first game's memory
    // can make the comparison pass.
    test::FakeHost otherHost;
    Game restored{otherHost};
    restored.state.appFolder = folder.path();
    createWorld(restored);
    ASSERT_TRUE(loadGame(restored));
    // Every saved field is equal: the lines it would write again are the same.
    EXPECT_EQ(savedLines(restored), savedLines(game));
    EXPECT_EQ(restored.team(4).name, "BER, \"Racing\"");
    EXPECT_EQ(restored.team(2).name, "");
    EXPECT_EQ(restored.driver(8).name, "ニュー～ネーム");
    // The round trip loses precision: 1/3 comes back as this shorter value, not the exact double.
    // Re-saving writes the same digits, so the line comparison above still passes.
    EXPECT_EQ(restored.driver(3).condition, 0.333333333333333); // 15 digits
    EXPECT_EQ(restored.driver(0).spareRatio, 0.89);
    EXPECT_EQ(restored.driver(0).devSkill, 0.0001);
    EXPECT_EQ(restored.state.money, -250);
    EXPECT_EQ(restored.state.dialogueStep, stepNumber(Step::LeaveForRace));
    // Index 19 is the last history slot the file holds, and it keeps its negative value; slot 20
    // stays in memory, as the next test shows.
    EXPECT_EQ(restored.driver(5).pointsHistory[19], -4);
    EXPECT_EQ(restored.team(1).engineHistory[5], 11);
}

TEST_F(SaveFileTest, LoadingLeavesWhatTheFileDoesNotHold) {
    // Saved before the edits below, so the file holds the fresh world's values.
    ASSERT_TRUE(saveGame(game));
    // Values that live only in memory.
    game.driver(35).name = "memory";
    game.driver(41).condition = 1.5;
    game.driver(kNoDriver).name = "none driver";
    game.team(kNoTeam).chassisFactor = 2;
    game.team(11).name = "eleven";
    game.team(3).spareCount = 77;
    game.team(3).pitWork = 5;
    game.team(3).engineHistory[20] = 9;
    game.driver(2).pointsHistory[20] = 8;
    game.tables.engines[kNoEngine].price = 99;
    game.tables.tyres[kNoTyre].name = "none tyre";
    game.tables.courses[18].laps = 3;
    game.state.raceDriverNos[2] = 17;
    game.state.racePoints1 = 11;
    game.state.setupBalance = 0.0009;
    game.state.retireCause[4] = "接触";
    game.state.mainTop = 1200;
    game.state.money = 5; // saved: comes back as 0

    ASSERT_TRUE(loadGame(game));
    EXPECT_EQ(game.driver(35).name, "memory");
    EXPECT_EQ(game.driver(41).condition, 1.5);
    EXPECT_EQ(game.driver(kNoDriver).name, "none driver");
    EXPECT_EQ(game.team(kNoTeam).chassisFactor, 2);
    EXPECT_EQ(game.team(11).name, "eleven");
    EXPECT_EQ(game.team(3).spareCount, 77);
    EXPECT_EQ(game.team(3).pitWork, 5);
    EXPECT_EQ(game.team(3).engineHistory[20], 9);
    EXPECT_EQ(game.driver(2).pointsHistory[20], 8);
    EXPECT_EQ(game.tables.engines[kNoEngine].price, 99);
    EXPECT_EQ(game.tables.tyres[kNoTyre].name, "none tyre");
    EXPECT_EQ(game.tables.courses[18].laps, 3);
    EXPECT_EQ(game.state.raceDriverNos[2], 17);
    EXPECT_EQ(game.state.racePoints1, 11);
    EXPECT_EQ(game.state.setupBalance, 0.0009);
    EXPECT_EQ(game.state.retireCause[4], "接触");
    EXPECT_EQ(game.state.mainTop, 1200);
    // Money is in the file, so the load overwrites 5 with the 0 saved earlier. This proves the
    // load ran and wrote back the fields the file holds.
    EXPECT_EQ(game.state.money, 0);
}

// A game goes on only from a step the confirm button runs: numbers that are no step,
// and the race's exit (no race window after a load), would leave it stuck for good.
TEST_F(SaveFileTest, AStepTheDialogueCannotGoOnFromIsRefused) {
    const struct {
        int step;
        bool loads;
    } cases[] = {{151, false},   {184, false}, {185, false}, {1000, false}, {-1, false},
                 {32767, false}, {150, true},  {178, true},  {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Every step here, 32767 and -1 included, fits the 16-bit field. The save writes each one
        // unchanged, so any refusal comes from the loader alone.
        game.state.dialogueStep = static_cast<int16_t>(c.step);
        ASSERT_TRUE(saveGame(game));
        // The step and the speech are reset before loading. A refused load can then be seen to
        // keep the step and to write its own message.
        game.state.dialogueStep = stepNumber(Step::AwaitPreparation);
        game.screens.main.setText(main_screen::kSecretarySpeech, "");
        EXPECT_EQ(loadGame(game), c.loads);
        if (c.loads) {
            EXPECT_EQ(game.state.dialogueStep, c.step);
            continue;
        }
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::AwaitPreparation));
        EXPECT_EQ(secretary(),
                  "セーブデータの3394行目（会話の進行）が壊れています。ロードを中止しました。");
    }
}

TEST_F(SaveFileTest, ADamagedFileChangesNothingAndTheSecretarySaysWhy) {
    ASSERT_TRUE(saveGame(game));
    const std::string good = folder.read("data.if1");
    auto replaceLine = [&](int line, const std::string& text) {
        std::string bytes = good;
        size_t start = 0;
        for (int i = 0; i < line; ++i)
            start = bytes.find("\r\n", start) + 2;
        size_t end = bytes.find("\r\n", start);
        return bytes.replace(start, end - start, text);
    };
    const std::string damaged = "セーブデータの";
    const std::string cut = "セーブデータが途中で切れています（3396行のうち";
    // firstLines(n) keeps n whole lines with their CRLF. The loader then reports n lines read, as
    // the cases for 100 and 3393 expect.
    auto firstLines = [&](int count) {
        size_t end = 0;
        for (int i = 0; i < count; ++i)
            end = good.find("\r\n", end) + 2;
        return good.substr(0, end);
    };
    // Sets every course's lap count to 0. A single course at 0 laps is accepted in the bounds
    // test, so only all courses at once is refused, and the message names the field.
    auto noLaps = [&] {
        std::string bytes = good;
        for (int c = 0; c < kRounds; ++c) {
            size_t start = 0;
            for (int i = 0; i < test::courseLine(3, c); ++i)
                start = bytes.find("\r\n", start) + 2;
            bytes.replace(start, bytes.find("\r\n", start) - start, " 0 ");
        }
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } files[] = {
        {"letters for a number", replaceLine(95, "abc"),
         damaged + "96行目が壊れています。ロードを中止しました。"},
        {"too big for an Integer", replaceLine(95, " 40000 "),
         damaged + "96行目が壊れています。ロードを中止しました。"},
        {"no such team as the player's", replaceLine(3387, " 11 "),
         damaged + "3388行目が壊れています。ロードを中止しました。"},
        {"round past the calendar", replaceLine(3392, " 18 "),
         damaged + "3393行目が壊れています。ロードを中止しました。"},
        {"seat past the driver table", replaceLine(2280 + 150, " 42 "),
         damaged + "2431行目が壊れています。ロードを中止しました。"},
        {"engine past its table", replaceLine(2280 + 410 + 3, " 14 "),
         damaged + "2694行目が壊れています。ロードを中止しました。"},
        {"speed off the slider", replaceLine(3395, " 6 "),
         damaged + "3396行目が壊れています。ロードを中止しました。"},
        {"bytes that are not Shift-JIS", replaceLine(31, "\x82"),
         damaged + "32行目が壊れています。ロードを中止しました。"},
        {"a line too many", good + " 0 \r\n",
         "セーブデータの行数が多すぎます。ロードを中止しました。"},
        // A file is whole or refused: an emptied or cut file never replaces a game.
        {"an empty file", "", "セーブデータが空です。ロードを中止しました。"},
        {"only a line break", "\r\n", cut + "1行）。ロードを中止しました。"},
        {"cut after line 100", firstLines(100), cut + "100行）。ロードを中止しました。"},
        {"cut after line 3393", firstLines(3393), cut + "3393行）。ロードを中止しました。"},
        {"cut in the last line", good.substr(0, good.size() - 3),
         cut + "3395行）。ロードを中止しました。"},
        {"no final line break", good.substr(0, good.size() - 2),
         cut + "3395行）。ロードを中止しました。"},
        // Values the game never writes together, named by what the line holds.
        {"season 0", replaceLine(test::globalLine(4), " 0 "),
         damaged + "3391行目（シーズン）が壊れています。ロードを中止しました。"},
        {"every course of 0 laps", noLaps(),
         damaged + "3207行目（周回数）が壊れています。ロードを中止しました。"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // createWorld rebuilds the game for each case. Money 300 and the name "before" then make
        // the game differ from the file, so any field a refused load wrote would show in the line
        // comparison.
        createWorld(game);
        game.state.money = 300;
        game.driver(5).name = "before";
        game.screens.main.setText(main_screen::kSecretarySpeech, "");
        const std::vector<std::string> before = savedLines(game);
        // The bytes replace the good save under the real name, so loadGame reads them exactly as a
        // player's damaged file.
        folder.write("data.if1", f.bytes);
        EXPECT_FALSE(loadGame(game));
        EXPECT_EQ(secretary(), f.message);
        EXPECT_EQ(savedLines(game), before);
        // A refused load leaves the file on disk byte for byte as it was.
        EXPECT_EQ(folder.read("data.if1"), f.bytes);
    }
}

// With no file at all, the load is refused and the state, watched through money, is untouched.
TEST_F(SaveFileTest, AMissingOrUnreadableFileChangesNothing) {
    game.state.money = 77;
    EXPECT_FALSE(loadGame(game));
    EXPECT_EQ(secretary(), "セーブデータが見つかりません。ロードを中止しました。");
    EXPECT_EQ(game.state.money, 77);

    // A file the game cannot open: only a regular file is read.
    std::filesystem::create_directory(folder.file("data.if1"));
    // A directory at the save's name is refused before any read, with a message of its own.
    EXPECT_FALSE(loadGame(game));
    EXPECT_EQ(secretary(), "セーブデータが普通のファイルではありません。ロードを中止しました。");
    EXPECT_EQ(game.state.money, 77);
}

TEST_F(SaveFileTest, OnlyARegularFileOfASaneSizeIsRead) {
    namespace fs = std::filesystem;
    const std::string notAFile =
        "セーブデータが普通のファイルではありません。ロードを中止しました。";
    const std::string tooLarge = "セーブデータが大きすぎます。ロードを中止しました。";
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string message;
    } files[] = {
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, notAFile},
        // /dev/zero never ends: reading it would fill the memory.
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         notAFile},
        {"a file far larger than any save",
         [](const std::string& p) {
             std::ofstream(p) << " 1 \r\n";
             // One byte over kMaxSaveFileBytes, so the size is checked before the content is
             // parsed. The file begins with a valid line, and resize_file fills the rest.
             fs::resize_file(p, kMaxSaveFileBytes + 1);
         },
         tooLarge},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // The name is cleared first because mkfifo and create_symlink fail on a name that already
        // exists; fs::remove deletes a link itself, not its target.
        fs::remove(folder.file("data.if1"));
        f.make(folder.file("data.if1"));
        // Money is set before each load so a refused one can be seen to change nothing.
        game.state.money = 77;
        EXPECT_FALSE(loadGame(game));
        EXPECT_EQ(secretary(), f.message);
        EXPECT_EQ(game.state.money, 77);
    }

    // A link to a real save is still followed.
    fs::remove(folder.file("data.if1"));
    // The real save goes to a folder of its own so that data.if1 in the program folder can be a
    // link to it.
    fs::create_directory(folder.file("real"));
    game.state.saveFolder = folder.file("real");
    ASSERT_TRUE(saveGame(game));
    game.state.saveFolder.clear();
    fs::create_symlink(folder.file("real/data.if1"), folder.file("data.if1"));
    // Money reads 77 because the save above wrote the 77 left by the last loop case.
    EXPECT_TRUE(loadGame(game));
    EXPECT_EQ(game.state.money, 77);
}

TEST_F(SaveFileTest, ASaveNeverFollowsAPlantedLinkAndClearsWhatAKilledSaveLeft) {
    namespace fs = std::filesystem;
    folder.write("victim", "keep me");
    // Links where a save writes: the old temporary name and the save file itself.
    fs::create_symlink(folder.file("victim"), folder.file("data.if1.tmp"));
    fs::create_symlink(folder.file("victim"), folder.file("data.if1"));
    // The temporary file of a save killed half way.
    folder.write("data.if1.4242-1.tmp", " 1 \r\n");
    game.state.money = 55;
    ASSERT_TRUE(saveGame(game));

    // The links' target is untouched, so the save wrote through neither link.
    EXPECT_EQ(folder.read("victim"), "keep me");
    // symlink_status does not follow links, so this checks that data.if1 is now a regular file in
    // its own right.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("data.if1"))));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the new save and the victim remain. The stale temporary file and the temporary-name
    // link are gone, and the old data.if1 link was not kept as data.if1.1.
    EXPECT_EQ(names, (std::vector<std::string>{"data.if1", "victim"}));
    game.state.money = 0;
    ASSERT_TRUE(loadGame(game));
    EXPECT_EQ(game.state.money, 55);
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheLastGoodOneAndSaysSo) {
    ASSERT_TRUE(saveGame(game));
    const std::string lastGood = folder.read("data.if1");
    game.state.money = 999;

    // The new file cannot take the old one's place (a folder stands there); the
    // temporary file goes again.
    std::filesystem::create_directories(folder.file("blocked/data.if1/inside"));
    // Saving into this folder must fail at the step that puts the new file in place, since a
    // non-empty directory holds the name.
    game.state.saveFolder = folder.file("blocked");
    EXPECT_FALSE(saveGame(game));
    EXPECT_EQ(secretary(), "セーブできませんでした。前回のセーブデータはそのまま残っています。");
    // The blocked folder holds one entry, the directory in the way, so the new temporary file was
    // removed after the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("blocked")),
                            std::filesystem::directory_iterator()),
              1);
    game.state.saveFolder.clear();
    // The failed save went to another folder, so the program folder's data.if1 still equals the
    // last good one.
    EXPECT_EQ(folder.read("data.if1"), lastGood);

    // A name that cannot be one line of Shift-JIS stops the save before the disk.
    game.team(7).name = "TO\nNODA";
    game.screens.main.setText(main_screen::kSecretarySpeech, "");
    EXPECT_FALSE(saveGame(game));
    EXPECT_EQ(secretary(), "セーブできない文字を含む名前があるため、セーブできませんでした。");
    EXPECT_EQ(folder.read("data.if1"), lastGood);
    EXPECT_FALSE(folder.exists("data.if1.tmp"));

    // A folder that does not exist.
    game.team(7).name = "TONODA";
    // A missing folder fails with the same message as the blocked one.
    game.state.saveFolder = folder.file("missing");
    EXPECT_FALSE(saveGame(game));
    EXPECT_EQ(secretary(), "セーブできませんでした。前回のセーブデータはそのまま残っています。");
}

// Each save keeps the three before it; the oldest goes when a fourth comes.
TEST_F(SaveFileTest, TheThreeSavesBeforeTheLastAreKept) {
    // Five saves with money 10 to 50: the newest becomes data.if1 and three backups shift along.
    // The oldest, 10, is dropped and no data.if1.4 appears.
    for (int money : {10, 20, 30, 40, 50}) {
        game.state.money = static_cast<int16_t>(money);
        ASSERT_TRUE(saveGame(game));
    }
    const struct {
        const char* file;
        int16_t money;
    } kept[] = {{"data.if1", 50}, {"data.if1.1", 40}, {"data.if1.2", 30}, {"data.if1.3", 20}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.file);
        ASSERT_TRUE(loadGameFromBytes(game, folder.read(k.file)));
        EXPECT_EQ(game.state.money, k.money);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("data.if1.4")));
}

// Before each race weekend the game saves itself into a file of its own, which loads
// back to the game as it stood; data.if1 and its backups are left as they are.
TEST_F(SaveFileTest, TheGameSavesItselfBeforeEachRaceWeekend) {
    game.state.money = 70;
    ASSERT_TRUE(saveGame(game));
    game.showForm(kMainForm);
    game.state.playerTeam = 4;
    game.state.money = 80;
    game.state.dialogueStep = stepNumber(Step::LeaveForRace);
    // Leaving for the race weekend writes autosave.if1 with the current money, 80.
    goToRaceWeekend(game);
    EXPECT_TRUE(game.screens.race.shown());
    Game loaded(host);
    ASSERT_TRUE(loadGameFromBytes(loaded, folder.read("autosave.if1")))
        << loaded.screens.main.text(main_screen::kSecretarySpeech);
    EXPECT_EQ(loaded.state.money, 80);
    EXPECT_EQ(loaded.state.dialogueStep, stepNumber(Step::LeaveForRace));
    // data.if1 keeps the 70 of the explicit save, and no data.if1.1 appears, so the autosave takes
    // no part in backup rotation.
    ASSERT_TRUE(loadGameFromBytes(loaded, folder.read("data.if1")));
    EXPECT_EQ(loaded.state.money, 70);
    EXPECT_FALSE(std::filesystem::exists(folder.file("data.if1.1")));
}

// The settings window's load chooser lists the last save, the automatic one and the
// backups with their season and round; nothing chosen loads the last save, and a
// backup chosen loads that one.
TEST_F(SaveFileTest, TheLoadChooserOffersTheEarlierSaves) {
    game.showForm(kMainForm);
    game.state.playerTeam = 4;
    for (int money : {10, 20, 30}) {
        game.state.money = static_cast<int16_t>(money);
        ASSERT_TRUE(saveGame(game));
    }
    game.state.money = 99;
    game.state.round = 6;
    // The autosave is made at round 6 and listed as Rd.7, so the chooser shows the round plus one,
    // and the earlier saves show Rd.1.
    ASSERT_TRUE(autoSave(game));
    openSettings(game);
    const std::vector<std::string>& items =
        game.screens.settings.get(settings_screen::kLoadChoice).items;
    // Entries are checked only by their start, since the text after the round is not fixed here.
    const std::vector<std::string> starts = {
        "最新のセーブ（1年目 Rd.1 ", "レース前の自動セーブ（1年目 Rd.7 ",
        "ひとつ前のセーブ（1年目 Rd.1 ", "ふたつ前のセーブ（1年目 Rd.1 "};
    ASSERT_EQ(items.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(items[i].starts_with(starts[i])) << items[i];

    // The host answers yes when asked to give up the play since the last save.
    host.answers.push_back(true); // the play since the last save is given up
    ASSERT_TRUE(game.click(settings_screen::kLoad));
    EXPECT_EQ(game.state.money, 30) << "nothing chosen: the last save";
    // Choice 3 is the third-last save, money 10; choice 1 below is the autosave, money 99 at round
    // 6.
    ASSERT_TRUE(game.choose(settings_screen::kLoadChoice, 3));
    ASSERT_TRUE(game.click(settings_screen::kLoad));
    EXPECT_EQ(game.state.money, 10);
    ASSERT_TRUE(game.choose(settings_screen::kLoadChoice, 1));
    ASSERT_TRUE(game.click(settings_screen::kLoad));
    EXPECT_EQ(game.state.money, 99);
    EXPECT_EQ(game.state.round, 6);
}

TEST_F(SaveFileTest, TheSaveFolderTakesPrecedenceOverTheProgramFolder) {
    std::filesystem::create_directory(folder.file("player"));
    game.state.saveFolder = folder.file("player");
    game.state.money = 123;
    ASSERT_TRUE(saveGame(game));
    EXPECT_TRUE(folder.exists("player/data.if1"));
    EXPECT_FALSE(folder.exists("data.if1"));
    // saveFilePath uses saveFolder while it is set and falls back to the program folder once it is
    // cleared.
    EXPECT_EQ(saveFilePath(game.state), folder.file("player/data.if1"));
    game.state.money = 0;
    ASSERT_TRUE(loadGame(game));
    EXPECT_EQ(game.state.money, 123);
    game.state.saveFolder.clear();
    EXPECT_EQ(saveFilePath(game.state), folder.file("data.if1"));
}

// Fills the shown main form with playSomeSeasons, so the refresh reads team 4, drivers 8 and 9,
// season 3 and round 11.
class RefreshTest : public SaveFileTest {
protected:
    void SetUp() override {
        SaveFileTest::SetUp();
        game.showForm(kMainForm);
        playSomeSeasons(game);
    }
};

TEST_F(RefreshTest, TheMainScreenShowsTheLoadedTeamAndRound) {
    refreshMainScreen(game);
    const ScreenModel& s = game.screens.main;
    const TeamRecord& t = game.team(4);
    const struct {
        MainControl control;
        std::string text;
    } labels[] = {
        {main_screen::kTeamHeader, t.name},
        {main_screen::kTeamName, t.name},
        {main_screen::kEngineHeader, "HANDA"},
        {main_screen::kEngineName, "HANDA"},
        {main_screen::kTyreHeader, "ミッシェル"},
        {main_screen::kTyreName, "ミッシェル"},
        {main_screen::kFirstDriverName, game.driver(8).name},
        {main_screen::kSecondDriverName, game.driver(9).name},
        {main_screen::kTestDriverName, game.driver(30).name},
        {main_screen::kMoney, "-250 i"},
        {main_screen::kSeasonHeader, "3年目"},
        {main_screen::kRoundTitle, "  Rd.12ドイツGP"},
        {main_screen::kSecretarySpeech, "それでは前回セーブされたところから始めます。"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(s.text(l.control), l.text) << l.control;
    const std::string pic = folder.path() + "/pic/";
    // Picture names follow the state. Team 4 gives i4.jpg, race drivers 8 and 9 give their own
    // numbers, and round 11 gives f11.gif, the same round shown above as Rd.12.
    EXPECT_EQ(s.get(main_screen::kTeamPicture).picture, pic + "i4.jpg");
    EXPECT_EQ(s.get(main_screen::kFirstDriverPicture).picture, pic + "8.gif");
    EXPECT_EQ(s.get(main_screen::kSecondDriverPicture).picture, pic + "9.gif");
    EXPECT_EQ(s.get(main_screen::kSecretaryPicture).picture, pic + "hisyo.gif");
    EXPECT_EQ(s.get(main_screen::kCoursePicture).picture, pic + "f11.gif");
    EXPECT_EQ(s.get(main_screen::kSetupSlider).value, -7);
    EXPECT_EQ(game.screens.settings.get(settings_screen::kGameSpeed).value, 4);
}

TEST_F(RefreshTest, TheCourseTextShowsTheRecordFromTheSecondSeasonOn) {
    // Course 6 has the record set in playSomeSeasons: 75123 ms shows as 00h01:15:123, and record
    // season "2" as 2年目.
    game.state.round = 6;
    const std::string description = game.tables.courses[6].description;
    const struct {
        int season;
        std::string text;
    } cases[] = {
        {1, description + "\r\n" +
                "このコースでのレースは初開催のため現在のところコースレコードは存在していません。"},
        {3, description + "\r\n・コースレコード：00h01:15:123\r\n・コースレコード保持ドライバー：" +
                game.driver(8).name +
                "\r\n・コースレコード保持コンストラクター：/\r\n・記録樹立年：2年目"},
    };
    // In season 1 the first-running text replaces the record, even though course 6 has one set.
    // Season 3 shows the record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        game.state.season = static_cast<int16_t>(c.season);
        refreshMainScreen(game);
        EXPECT_EQ(game.screens.main.text(main_screen::kCourseText), c.text);
    }
}

} // namespace
} // namespace velora
