// The save file's text: how each value is written as a line, how lines are read
// back, and where each field sits in the file.
#include "data/SaveCodec.h"
#include "FakeHost.h"
#include "SaveLines.h"
#include "data/SaveLayout.h"
#include "data/ShiftJis.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velora {
namespace {

using namespace test;

// An integer is written with a blank in place of a plus sign and one trailing blank. A double
// drops its leading zero, drops a point that has no fraction, and keeps at most 15 significant
// digits (1/3 gives fifteen threes). Very small or very large values switch to E form with a
// signed two-digit exponent.
TEST(SaveCodec, NumbersAreWrittenWithTheirBlanks) {
    const struct {
        long long value;
        const char* line;
    } integers[] = {{25, " 25 "},       {-3, "-3 "},         {0, " 0 "},
                    {32767, " 32767 "}, {-32768, "-32768 "}, {1400000, " 1400000 "}};
    for (const auto& c : integers)
        EXPECT_EQ(integerField(c.value), c.line) << c.value;

    const struct {
        double value;
        const char* line;
    } doubles[] = {{1.003, " 1.003 "},
                   {4.0, " 4 "},
                   {0.89, " .89 "},
                   {-0.89, "-.89 "},
                   {0.0001, " .0001 "},
                   {0, " 0 "},
                   {-2.5, "-2.5 "},
                   {1.0 / 3, " .333333333333333 "},
                   {1e-5, " 1E-05 "},
                   {1.5e20, " 1.5E+20 "},
                   {123456789012345678.0, " 1.23456789012346E+17 "}};
    for (const auto& c : doubles)
        EXPECT_EQ(doubleField(c.value), c.line) << c.value;
}

// Reading accepts blanks or tabs around the number, a leading plus sign, a trailing point and a
// lower-case e. It refuses names such as inf and nan, hex, d exponents, trailing text, inner
// blanks, empty or blank text, an exponent with nothing before it, and values that overflow, such
// as 1E999.
TEST(SaveCodec, NumberLinesParseAsTheGameReadsThem) {
    const struct {
        const char* text;
        double value;
    } good[] = {{" 25 ", 25},          {"-3 ", -3},  {" .89 ", 0.89},   {"-.5", -0.5},
                {" 1E-05 ", 1e-5},     {"1e5", 1e5}, {"+7", 7},         {"\t12\t", 12},
                {" 1.5E+20 ", 1.5e20}, {"2.", 2},    {"0.0001", 0.0001}};
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        auto parsed = parseNumberField(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.value);
    }
    for (const char* bad : {"abc", "1.2.3", "inf", "nan", "--1", "+-1", "1d5", "12abc", "1 2", "",
                            " ", "e5", "0x10", "1E999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseNumberField(bad).has_value());
    }
}

// Because the writer keeps only 15 significant digits, the read-back value is compared with the
// value printed with %.15g and parsed again, not with the original double.
TEST(SaveCodec, EveryWrittenDoubleReadsBackToFifteenDigits) {
    for (double v : {1.003, 0.89, 0.0001, 1.0 / 3, -1.0 / 7, 1e-9, 6.02e23, 1.0005, 0.7}) {
        SCOPED_TRACE(v);
        auto back = parseNumberField(doubleField(v));
        ASSERT_TRUE(back.has_value());
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15g", v);
        EXPECT_EQ(*back, std::strtod(expected, nullptr));
    }
}

// The world is built fresh for each test. lines() gives the unencoded text lines, and
// encodeSaveFile gives the CP932 bytes.
class SaveLayoutTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    void SetUp() override {
        createWorld(game);
        game.state.season = 1; // as in every game that can be saved
    }
    std::vector<std::string> lines() { return saveFileLines(game.tables, game.state); }
};

TEST_F(SaveLayoutTest, TheFileStartsWithTheDriverNumbersThenTheNamesInShiftJis) {
    game.driver(0).name = "アーベル";
    // std::get throws if encoding returned a fault instead of bytes, so this also requires the
    // save to succeed.
    auto bytes = std::get<std::string>(encodeSaveFile(game.tables, game.state));
    // Written out by hand: the first three driver numbers, then 27 more, then the
    // first name ("アーベル" in CP932).
    const std::string start = " 0 \r\n 1 \r\n 2 \r\n";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    size_t firstName = 0;
    for (int i = 0; i < 30; ++i)
        firstName = bytes.find("\r\n", firstName) + 2;
    // Ten bytes: four two-byte characters and the CRLF.
    EXPECT_EQ(bytes.substr(firstName, 10), "\x83\x41\x81\x5b\x83\x78\x83\x8b\r\n");
    // Driver 0's profile note "とにかく早い", block 9.
    size_t note = 0;
    // driverLine(9, 0) is the zero-based line of the field, so skipping that many line ends lands
    // on its first byte.
    for (int i = 0; i < driverLine(9, 0); ++i)
        note = bytes.find("\r\n", note) + 2;
    // Fourteen bytes: six two-byte characters and the CRLF.
    EXPECT_EQ(bytes.substr(note, 14), "\x82\xc6\x82\xc9\x82\xa9\x82\xad\x91\x81\x82\xa2\r\n");
}

// Each row pairs a layout helper's line with the text expected there. Numbers carry their blanks,
// while text fields such as names and records are written bare. globalLine 0 to 9 hold the values
// set above in order: mainScreenReady, playerTeam, 6 and 7, season, money, round, the step (183),
// the slider and the speed.
TEST_F(SaveLayoutTest, EveryFieldSitsOnItsLine) {
    game.state = GameState{};
    game.state.mainScreenReady = 1;
    game.state.playerTeam = 3;
    game.state.raceDriverNos = {6, 7, 9};
    game.state.season = 2;
    game.state.money = -120;
    game.state.round = 17;
    game.state.dialogueStep = stepNumber(Step::LeaveForRace);
    game.state.setupSlider = -4;
    game.state.gameSpeed = 5;
    game.driver(29).pointsHistory[19] = 12;
    game.driver(1).teamHistory[19] = 9;
    // A record written as the text "0" comes back bare, not as the number " 0 ".
    game.driver(2).recordHistory[19] = "0";
    game.team(9).engineHistory[19] = 11;
    game.team(0).pointsHistory[19] = 40;
    game.team(4).recordHistory[0] = "記録";
    game.team(2).pitLap3 = 44;
    game.tables.courses[17].recordFlag = 1;
    const struct {
        int line;
        const char* text;
    } rows[] = {
        {driverLine(1, 29), " 29 "},
        {driverLine(2, 1), game.driver(1).name.c_str()},
        {driverLine(3, 4), "10"},
        {driverLine(4, 4), " 70 "},
        {driverLine(5, 1), " 1 "},
        {driverLine(7, 9), " 1.006 "},
        {driverLine(8, 0), " 0 "},
        {driverLine(9, 20), game.driver(20).name.c_str()},
        {driverLine(12, 3), " 2 "},
        {driverLine(13, 5), " .89 "},
        {driverLine(14, 5), " 800 "},
        {driverLine(15, 21), " .7 "},
        {driverLine(16, 29), " .0001 "},
        {driverLine(36, 29), " 12 "},
        {driverLine(37, 19), " 9 "},
        {driverLine(56, 1), " 9 "},
        {driverLine(76, 2), "0"},
        {teamLine(1, 9), " 0 "},
        {teamLine(2, 2), "MACLANE"},
        {teamLine(3, 7), "JAPAN"},
        {teamLine(4, 5), " 5 "},
        {teamLine(6, 1), " 2 "},
        {teamLine(7, 0), " 1.05 "},
        {teamLine(8, 0), " 5 "},
        {teamLine(9, 0), " 4 "},
        {teamLine(10, 5), " 1.006 "},
        {teamLine(13, 9), " 5 "},
        {teamLine(16, 1), " 2 "},
        {teamLine(18, 1), " 30 "},
        {teamLine(21, 2), " 44 "},
        {teamLine(22, 4), "記録"},
        {teamLine(42, 2), " 10 "},
        {teamLine(61, 9), " 11 "},
        {teamLine(81, 0), " 40 "},
        {engineLine(1, 12 - 1), " 150 "},
        {engineLine(2, 0), "HANDA"},
        {engineLine(5, 1), " 1.001 "},
        {tyreLine(1, 0), " 0 "},
        {tyreLine(2, 1), "グッド・デイ"},
        {tyreLine(4, 2), " 1 "},
        {tyreLine(5, 3), " 1.005 "},
        {courseLine(1, 17), " 17 "},
        {courseLine(2, 5), "モナコ"},
        {courseLine(3, 13), " 44 "},
        {courseLine(4, 0), " 59500 "},
        {courseLine(5, 0), " 25500 "},
        {courseLine(6, 0), " 1400000 "},
        {courseLine(6, 2), " 140000 "},
        {courseLine(7, 0), ""},
        {courseLine(11, 9), "・コース全長：5.303km(周回数：58周/計：307.574km)"},
        {courseLine(12, 17), " 1 "},
        {globalLine(0), " 1 "},
        {globalLine(1), " 3 "},
        {globalLine(2), " 6 "},
        {globalLine(3), " 7 "},
        {globalLine(4), " 2 "},
        {globalLine(5), "-120 "},
        {globalLine(6), " 17 "},
        {globalLine(7), " 183 "},
        {globalLine(8), "-4 "},
        {globalLine(9), " 5 "},
    };
    std::vector<std::string> all = lines();
    // The size is fixed, so any field added or dropped in the layout shows up here first.
    ASSERT_EQ(all.size(), 3396u);
    for (const auto& r : rows)
        EXPECT_EQ(all[r.line], r.text) << "line " << r.line;
}

TEST_F(SaveLayoutTest, EveryLineEndsWithCrLfAndNoTextBreaksALine) {
    // The number of LF bytes equals the number of CRLF pairs, so no line ends in a bare LF. The
    // file also ends with a line break.
    auto bytes = std::get<std::string>(encodeSaveFile(game.tables, game.state));
    size_t crlf = 0, lf = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lf;
            if (i > 0 && bytes[i - 1] == '\r')
                ++crlf;
        }
    EXPECT_EQ(lf, 3396u);
    EXPECT_EQ(crlf, 3396u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // Each of these texts has no single-line CP932 form: the line breaks would split the line, and
    // the emoji and the cut UTF-8 byte cannot be encoded. The fault names teamLine(3, 6), the line
    // of team 6's country.
    const struct {
        const char* name;
        std::string text;
    } unwritable[] = {{"line feed", "A\nB"},
                      {"carriage return", "A\rB"},
                      {"emoji", "\xF0\x9F\x9A\x97"},
                      {"broken UTF-8", "\xC3"}};
    for (const auto& u : unwritable) {
        SCOPED_TRACE(u.name);
        game.team(6).country = u.text;
        auto result = encodeSaveFile(game.tables, game.state);
        ASSERT_TRUE(std::holds_alternative<SaveFault>(result));
        EXPECT_EQ(std::get<SaveFault>(result).kind, SaveFault::Unwritable);
        EXPECT_EQ(std::get<SaveFault>(result).line, teamLine(3, 6));
    }
}

// Whole-number fields round halves to even: 2.5 gives 2, 3.5 gives 4, −1.5 gives −2 and .5 gives
// 0. A blank line reads as 0 and E form is accepted. The same text is checked in an int field
// (age) and a Long field (record lap).
TEST_F(SaveLayoutTest, WholeNumbersRoundHalvesToEvenAndBlankLinesReadAsZero) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{" 2.5 ", 2}, {" 3.5 ", 4}, {"-1.5 ", -2},   {" .5", 0},
                 {"", 0},      {"   ", 0},   {" 2.4999 ", 2}, {"1E2", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> all = lines();
        all[driverLine(4, 7)] = c.text;
        all[courseLine(6, 3)] = c.text; // a Long field
        // Copies are assigned, so every case starts from the unchanged world. An empty optional
        // means the lines were accepted.
        Tables tables = game.tables;
        GameState state = game.state;
        ASSERT_FALSE(assignSaveLines(all, tables, state).has_value());
        EXPECT_EQ(tables.drivers[7].age, c.expected);
        EXPECT_EQ(tables.courses[3].recordLapMs, c.expected);
    }
}

TEST_F(SaveLayoutTest, LineBreaksAreCrLfOrLfAndBadBytesAreRefused) {
    std::string whole;
    // kSaveLines − 4 lines of " 1 " are followed by four lines ending in LF, CRLF, CRLF and LF.
    // The expected four values show that both breaks end a line and that the final break adds no
    // empty line.
    for (int i = 0; i < kSaveLines - 4; ++i)
        whole += " 1 \r\n";
    auto lf = decodeSaveFile(whole + "a\nb\r\n\r\nc\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(lf));
    const std::vector<std::string>& read = std::get<0>(lf);
    ASSERT_EQ(read.size(), static_cast<size_t>(kSaveLines));
    EXPECT_EQ(std::vector<std::string>(read.end() - 4, read.end()),
              (std::vector<std::string>{"a", "b", "", "c"}));

    const struct {
        const char* name;
        std::string bytes;
        int line;
    } bad[] = {{"cut lead byte at the end", " 1 \r\nAB\x82", 1},
               {"lead byte before a blank", "\x82 x\r\n", 0},
               {"unused lead byte", " 1 \r\n 2 \r\n\xFD\x40\r\n", 2},
               {"carriage return inside a line", " 1 \r\nA\rB\r\n", 1}};
    // The fault's line is the zero-based line holding the bad bytes: a lead byte cut off by the
    // end or followed by a blank, a lead byte CP932 does not use, or a CR not followed by LF.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        auto r = decodeSaveFile(b.bytes);
        ASSERT_TRUE(std::holds_alternative<SaveFault>(r));
        EXPECT_EQ(std::get<SaveFault>(r).kind, SaveFault::BadText);
        EXPECT_EQ(std::get<SaveFault>(r).line, b.line);
    }
}

// Covers kana, kanji, half-width katakana, ASCII punctuation with quotes, and the empty string,
// each encoded and decoded back to the same UTF-8.
TEST(ShiftJis, CommonJapaneseAndTheFullWidthTildeRoundTrip) {
    for (const char* text : {"とにかく早い", "～", "ﾊﾞｰｼﾞｮﾝ 2.2", "FERRY, \"A\"", "中国", ""}) {
        SCOPED_TRACE(text);
        auto bytes = utf8ToCp932(text);
        ASSERT_TRUE(bytes.has_value());
        auto back = cp932ToUtf8(*bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    // The full-width tilde is pinned to one two-byte code.
    EXPECT_EQ(*utf8ToCp932("～"), "\x81\x60");
}

} // namespace
} // namespace velora
