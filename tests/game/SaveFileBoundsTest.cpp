// Edited save files: whatever the loader accepts must play a race weekend without
// a crash (the sanitizer build runs this too); what the game can never write is
// refused with the line that holds it.
#include "SaveLines.h"
#include "SavePlay.h"
#include "presentation/management/SaveFile.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace velora {
namespace {

using namespace test;

std::string readCorpusFile(const std::string& name) {
    std::ifstream in(std::string(VELORA_SAVE_CORPUS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string withLine(std::string bytes, int line, const std::string& text) {
    size_t start = 0;
    for (int i = 0; i < line; ++i)
        start = bytes.find("\r\n", start) + 2;
    return bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

std::string firstLines(const std::string& bytes, int count) {
    size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = bytes.find("\r\n", end) + 2;
    return bytes.substr(0, end);
}

constexpr int kPlays = -1;

struct EditedFile {
    const char* what;
    int line;                 // -1: the bytes are given whole
    std::string text;         // the line's new text, or the whole file
    int refusedLine;          // 1-based line the secretary names, or kPlays
    std::string refusal = {}; // the secretary's whole line, where it names no broken line
};

std::string lineOf(const std::string& bytes, int line) {
    size_t start = 0;
    for (int i = 0; i < line; ++i)
        start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// Both real saves have the player in team 2 with drivers 19 and 18. Every case is
// loaded and played on from the save for `presses` presses and `races` races.
void checkEditedFiles(const std::string& saveName, int presses, int races) {
    const std::string save = readCorpusFile(saveName);
    ASSERT_GT(save.size(), 10000u);
    const int player = 2, car = 19, engine = 2;
    const int round = std::stoi(lineOf(save, globalLine(6))); // the course raced next
    const EditedFile files[] = {
        {"the save as written", -1, save, kPlays},
        {"a short file", -1, firstLines(save, 3000), 0,
         "セーブデータが途中で切れています（3396行のうち3000行）。ロードを中止しました。"},
        {"an empty file", -1, "", 0, "セーブデータが空です。ロードを中止しました。"},
        // Courses: the race takes its course by its number, and keeps places for 80 laps.
        {"a course number past the calendar", courseLine(1, round), " 18 ",
         courseLine(1, round) + 1},
        {"the last course's number", courseLine(1, round), " 17 ", kPlays},
        {"laps 32767", courseLine(3, round), " 32767 ", courseLine(3, round) + 1},
        {"laps 81", courseLine(3, round), " 81 ", courseLine(3, round) + 1},
        {"laps 80", courseLine(3, round), " 80 ", kPlays},
        {"laps 0", courseLine(3, round), " 0 ", kPlays},
        {"laps -1", courseLine(3, round), "-1 ", courseLine(3, round) + 1},
        {"straight part near the 32-bit limit", courseLine(4, round), " 2147483647 ",
         courseLine(4, round) + 1},
        {"straight part of an hour", courseLine(4, round), " 3600000 ", kPlays},
        {"corner part below zero", courseLine(5, round), "-1 ", courseLine(5, round) + 1},
        {"record lap at the 32-bit bound", courseLine(6, round), "-2147483648 ", kPlays},
        // Seats and teams.
        {"the none driver in a race seat", teamLine(16, player), " 40 ", teamLine(16, player) + 1},
        {"a test driver in a race seat", teamLine(17, player), " 20 ", teamLine(17, player) + 1},
        {"one driver in two teams' seats", teamLine(16, 5), " 19 ", kPlays},
        {"the none driver as test driver", teamLine(18, player), " 40 ", teamLine(18, player) + 1},
        {"no test driver, as at creation", teamLine(18, player), " 30 ", kPlays},
        {"the player without a team", globalLine(1), " 10 ", globalLine(1) + 1},
        {"a car of the empty team 11", driverLine(38, car), " 11 ", kPlays},
        {"the empty engine 13", teamLine(42, player), " 13 ", kPlays},
        {"the empty tyre 5", teamLine(6, player), " 5 ", kPlays},
        // Doubles: finite and within a million of zero where the game computes.
        {"condition 1e308", driverLine(7, car), " 1E+308 ", driverLine(7, car) + 1},
        {"chassis -1e308", teamLine(10, player), "-1E+308 ", teamLine(10, player) + 1},
        {"condition a million", driverLine(7, car), " 1000000 ", kPlays},
        {"chassis minus a million", teamLine(10, player), "-1000000 ", kPlays},
        {"straight factor far below 1 after many seasons", driverLine(10, car), "-250.5 ", kPlays},
        {"engine development without floor", engineLine(5, engine), " 1E-300 ", kPlays},
        {"tyre development far below 1", tyreLine(5, 0), "-3000 ", kPlays},
        {"gearbox risk a million", teamLine(13, 0), " 1000000 ", kPlays},
        {"battle rating a hair over a million", driverLine(14, car), " 1000000.5 ",
         driverLine(14, car) + 1},
        {"a spare double no rule reads", driverLine(8, car), " 1E+308 ", kPlays},
        // Integers at the 16-bit limits of a long career.
        {"pace level 32767", driverLine(12, car), " 32767 ", kPlays},
        {"pace level -32768", driverLine(12, car), "-32768 ", kPlays},
        {"points 32767", driverLine(17, car), " 32767 ", kPlays},
        {"team points 32767", teamLine(62, player), " 32767 ", kPlays},
        {"money 32767", globalLine(5), " 32767 ", kPlays},
        {"money -32768", globalLine(5), "-32768 ", kPlays},
        {"season 32767", globalLine(4), " 32767 ", kPlays},
        {"season -1", globalLine(4), "-1 ", globalLine(4) + 1},
        {"pit laps at the limits", teamLine(19, 0), "-32768 ", kPlays},
        {"a pit plan of -1 stops", teamLine(15, player), "-1 ", kPlays},
        {"the race entry mark on a rival", teamLine(14, 0), " 1 ", kPlays},
        {"a step the dialogue does not have", globalLine(7), " 32767 ", 0,
         "セーブデータの3394行目（会話の進行）が壊れています。ロードを中止しました。"},
    };
    for (const EditedFile& f : files) {
        SCOPED_TRACE(f.what);
        const std::string bytes = f.line < 0 ? f.text : withLine(save, f.line, f.text);
        test::PlayOnHost host;
        Game game(host);
        const test::PlayOnResult result = test::loadAndPlayOn(game, bytes, presses, races);
        if (f.refusedLine != kPlays) {
            EXPECT_FALSE(result.loaded);
            EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
                      !f.refusal.empty() ? f.refusal
                                         : "セーブデータの" + std::to_string(f.refusedLine) +
                                               "行目が壊れています。ロードを中止しました。");
            continue;
        }
        EXPECT_TRUE(result.loaded);
        // The untouched save and the edits that load get to their race.
        if (f.line == -1 && f.text == save) {
            EXPECT_EQ(result.racesRun, races);
        }
    }
}

// Season one at the opening: on to the first race weekend.
TEST(SaveFileBounds, EditedOpeningSavesAreRefusedOrPlayTheFirstRace) {
    checkEditedFiles("season1-opening.if1", 40, 1);
}

// Season two after a race: the last race, the season's end, the contracts and the
// next season's first race.
TEST(SaveFileBounds, EditedLateSeasonSavesAreRefusedOrPlayIntoTheNextSeason) {
    checkEditedFiles("season2-round17.if1", 200, 2);
}

} // namespace
} // namespace velora
