/*
 * Exercises the main screen's pickers. It covers how each button moves and wraps its cursor, which
 * pending-selection flag a press clears, and what the driver panels and secretary say for free,
 * contracted and own drivers by season. It also covers how the engine and tyre pickers write the
 * player's team at once and what the team picker quotes. The fixture enables every picker button
 * before each test. A final test checks that unloading and showing the main form resets the
 * pickers and puts the driver cursors on the player's seats.
 */
#include "NewGameFixture.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

class PickersTest : public NewGameFixture {
protected:
    void SetUp() override {
        NewGameFixture::SetUp();
        // Every picker button starts enabled, so the tests can press them directly.
        for (MainControl b :
             {main_screen::kTeamNext, main_screen::kTeamPrevious, main_screen::kFirstDriverPrevious,
              main_screen::kFirstDriverNext, main_screen::kSecondDriverPrevious,
              main_screen::kSecondDriverNext, main_screen::kTestDriverPrevious,
              main_screen::kTestDriverNext, main_screen::kEngineNext, main_screen::kTyreNext})
            screen().setEnabled(b, true);
    }
};

// One press in the cursor table. cursor is a pointer to the MainScreenVars member the button
// moves, and pending is the selectionPending index the press must clear.
struct CursorCase {
    MainControl button;
    int16_t MainScreenVars::*cursor;
    int pending;
    int start;
    bool touched; // the button's first press has already happened
    int expected;
};

// "<<" wraps below 0 to the top, ">>" wraps above the top to 0; the driver and team
// ">>" buttons show candidate 0 on their first press, the supplier ones do not.
TEST_F(PickersTest, CursorsWrapAndForwardButtonsStartAtZero) {
    using V = MainScreenVars;
    // The wraps give the ranges: driver cursors 0 to 19, test driver and team 0 to 9, engine 0 to
    // 11, tyre 0 to 3. For example, kFirstDriverNext from 5 goes to 0 when untouched and to 6 when
    // touched, while kEngineNext from 4 goes to 5 either way.
    const CursorCase cases[] = {
        {main_screen::kFirstDriverNext, &V::firstDriverCursor, kPendingFirst, 5, false, 0},
        {main_screen::kFirstDriverNext, &V::firstDriverCursor, kPendingFirst, 5, true, 6},
        {main_screen::kFirstDriverNext, &V::firstDriverCursor, kPendingFirst, 19, true, 0},
        {main_screen::kFirstDriverPrevious, &V::firstDriverCursor, kPendingFirst, 0, false, 19},
        {main_screen::kSecondDriverNext, &V::secondDriverCursor, kPendingSecond, 7, false, 0},
        {main_screen::kSecondDriverNext, &V::secondDriverCursor, kPendingSecond, 19, true, 0},
        {main_screen::kSecondDriverPrevious, &V::secondDriverCursor, kPendingSecond, 0, true, 19},
        {main_screen::kTestDriverNext, &V::testDriverCursor, kPendingTest, 4, false, 0},
        {main_screen::kTestDriverNext, &V::testDriverCursor, kPendingTest, 9, true, 0},
        {main_screen::kTestDriverPrevious, &V::testDriverCursor, kPendingTest, 0, false, 9},
        {main_screen::kTeamNext, &V::teamCursor, kPendingTeam, 3, false, 0},
        {main_screen::kTeamNext, &V::teamCursor, kPendingTeam, 9, true, 0},
        {main_screen::kTeamPrevious, &V::teamCursor, kPendingTeam, 0, false, 9},
        {main_screen::kTeamPrevious, &V::teamCursor, kPendingTeam, 4, false, 3},
        {main_screen::kEngineNext, &V::engineCursor, kPendingEngine, 4, false, 5},
        {main_screen::kEngineNext, &V::engineCursor, kPendingEngine, 11, false, 0},
        {main_screen::kTyreNext, &V::tyreCursor, kPendingTyre, 1, false, 2},
        {main_screen::kTyreNext, &V::tyreCursor, kPendingTyre, 3, false, 0},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(std::string(c.button.id) + " from " + std::to_string(c.start) +
                     (c.touched ? " (touched)" : ""));
        // The vars are reset as a whole, so one case's cursors or flags cannot carry into the
        // next.
        game.mainVars = MainScreenVars{};
        game.mainVars.*c.cursor = static_cast<int16_t>(c.start);
        game.mainVars.pickerTouched.fill(c.touched ? 1 : 0);
        // Every pending flag starts at 1, so the loop below shows that the press clears only its
        // own.
        game.mainVars.selectionPending.fill(1);
        ASSERT_TRUE(click(c.button));
        EXPECT_EQ(game.mainVars.*c.cursor, c.expected);
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(game.mainVars.selectionPending[p], p == c.pending ? 0 : 1) << "flag " << p;
    }
}

TEST_F(PickersTest, FirstPressFlagBelongsToEachButton) {
    click(main_screen::kFirstDriverNext); // first driver: 0
    click(main_screen::kFirstDriverNext); // 1
    EXPECT_EQ(game.mainVars.firstDriverCursor, 1);
    click(main_screen::kSecondDriverNext); // the second-driver button has its own first press
    EXPECT_EQ(game.mainVars.secondDriverCursor, 0);
    // Indices 1 and 2 belong to the first- and second-driver buttons; index 0 is left alone by
    // these presses.
    EXPECT_EQ(game.mainVars.pickerTouched[1], 1);
    EXPECT_EQ(game.mainVars.pickerTouched[2], 1);
    EXPECT_EQ(game.mainVars.pickerTouched[0], 0);
}

TEST_F(PickersTest, FirstDriverPickerShowsFreeDriversWithTheirFee) {
    // Driver 1's gap of 160 gives the amount -10, which is still worded as a fee here. Driver 0
    // keeps the fixture's gap and costs 150.
    setGap(1, 160);
    game.mainVars.firstDriverCursor = 0;
    game.mainVars.pickerTouched[1] = 1;
    click(main_screen::kFirstDriverNext);
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "今のところフリーだよ。");
    EXPECT_EQ(line(), "契約金として-10 i必要となります。");
    EXPECT_EQ(screen().text(main_screen::kFirstDriverName), "D1");
    EXPECT_EQ(screen().get(main_screen::kFirstDriverPicture).picture, game.driverPicture(1));

    click(main_screen::kFirstDriverPrevious); // the other button words it a little differently
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "いまのところフリーだよ。");
    EXPECT_EQ(line(), "契約金として150 i必要となります。");
}

TEST_F(PickersTest, ContractedDriversSayWhereTheySigned) {
    game.state.playerTeam = 2;
    game.team(2).firstDriver = 9;
    game.mainVars.contracted[0] = 1;
    game.driver(0).teamHistory[0] = 6;
    game.mainVars.firstDriverCursor = 1;
    // Driver 0 is contracted with team 6, named from teamHistory[0], so the panel refuses and the
    // secretary reports him as signed.
    click(main_screen::kFirstDriverPrevious);
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "すまないが、すでにT6と契約したよ。");
    EXPECT_EQ(line(), "残念ですが契約済みのようです。<選択> ");

    game.mainVars.secondDriverCursor = 1; // someone else's driver, not our first driver
    click(main_screen::kSecondDriverPrevious);
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech),
              "すまないが、すでにT6と契約したよ。");
    EXPECT_EQ(line(), "残念ですが契約済みのようです。<選択> ");
}

TEST_F(PickersTest, SecondDriverPickerOnTheOwnFirstDriver) {
    game.state.playerTeam = 2;
    game.team(2).firstDriver = 4;
    game.mainVars.contracted[4] = 1;
    game.driver(4).teamHistory[0] = 2;
    // From 3 the touched forward button lands on entry 4, the player's own first driver, who
    // answers as a teammate.
    game.mainVars.secondDriverCursor = 3;
    game.mainVars.pickerTouched[2] = 1;
    click(main_screen::kSecondDriverNext);
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech),
              "契約したからにはチームのためにベストをつくすよ。");
    EXPECT_EQ(line(), "彼の今後の活躍に期待しましょう。<選択> ");
    EXPECT_EQ(screen().text(main_screen::kSecondDriverName), "D4");

    // Entry 5 is free and costs 150.
    click(main_screen::kSecondDriverNext); // a free driver
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech), "いまのところフリーだよ。");
    EXPECT_EQ(line(), "契約金として150 i必要となります。");
}

// Gap 50 gives a base fee y = 100; gap 170 a base of -20 (a dowry).
TEST_F(PickersTest, TestDriverFeeBySeasonAndContract) {
    struct Case {
        int season;
        bool contracted;
        int gap;
        const char* speech;
        const char* line;
    };
    // In these rows the base is 150 minus the gap. Season 1 quotes the base to a free driver, even
    // below zero, and refuses a contracted one. From season 2 on, a free driver costs twice the
    // base and a contracted one the base, and a negative amount becomes a dowry: gap 170 in season
    // 3 for a free driver gives 2 × 20 = 40.
    const Case cases[] = {
        {1, false, 50, "いまのところフリーだよ。", "契約金として100 i必要となります。"},
        {1, true, 50, "すまないが、すでにT8と契約したよ。",
         "残念ですが契約済みのようです。<選択> "},
        {1, false, 170, "いまのところフリーだよ。", "契約金として-20 i必要となります。"},
        {2, false, 50, "契約金次第だね。", "契約金として200 i必要となります。"},
        {2, true, 50, "契約金は安くしておくよ。僕と契約をしてくれないか。",
         "契約金として100 i必要となります。"},
        {2, true, 170, "開発費を持参するよ。", "持参金20 iとのことです。"},
        {3, false, 170, "できる限りの開発費を持参するよ。", "持参金40 iとのことです。"},
        {2, false, 150, "契約金次第だね。", "契約金として0 i必要となります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("season " + std::to_string(c.season) +
                     (c.contracted ? " contracted" : " free") + " gap " + std::to_string(c.gap));
        game.state.season = static_cast<int16_t>(c.season);
        setGap(23, c.gap);
        game.mainVars.contracted[23] = c.contracted ? 1 : 0;
        // Entry 23 is tied to team 8, which the refusal names.
        game.driver(23).teamHistory[0] = 8;
        // Cursor 2, with its first-press flag set, moves to 3, which is entry 23.
        game.mainVars.testDriverCursor = 2;
        game.mainVars.pickerTouched[3] = 1;
        ASSERT_TRUE(click(main_screen::kTestDriverNext));
        EXPECT_EQ(screen().text(main_screen::kTestDriverSpeech), c.speech);
        EXPECT_EQ(line(), c.line);
        EXPECT_EQ(screen().text(main_screen::kTestDriverName), "D23");
        EXPECT_EQ(screen().get(main_screen::kTestDriverPicture).picture, game.driverPicture(23));
    }
}

TEST_F(PickersTest, SupplierPickersWriteThePlayersTeamAtOnce) {
    game.state.playerTeam = 5;
    // Engine 1's price is shown as the fee. Engine 2 has price 0, and its devFactor makes the
    // amount negative, which is shown as an investment of 32.
    game.tables.engines[1].price = 120;
    game.tables.engines[2].price = 0;
    game.tables.engines[2].devFactor = 1.0031; // -31.000000000001 floors to -32
    game.mainVars.engineCursor = 0;
    click(main_screen::kEngineNext);
    // The pick lands in the player's engineHistory[0] at once, before any confirmation.
    EXPECT_EQ(game.team(5).engineHistory[0], 1.0);
    EXPECT_EQ(line(), "契約金として120 i必要となります。");
    EXPECT_EQ(screen().text(main_screen::kEngineName), "E1");
    click(main_screen::kEngineNext);
    EXPECT_EQ(game.team(5).engineHistory[0], 2.0);
    EXPECT_EQ(line(), "我々のチームに32 i出資するので是非使って欲しいとの事です。");

    game.tables.tyres[0].devFactor = 1.015; // 100 - 149.99999999999903: -50
    // From 3 the tyre cursor wraps to 0, and tyre 0's devFactor turns its price into an investment
    // of 50.
    game.mainVars.tyreCursor = 3;
    click(main_screen::kTyreNext);
    EXPECT_EQ(game.team(5).tyreMaker, 0.0);
    EXPECT_EQ(line(), "我々のチームに50 i出資するので是非使って欲しいとのことです。");
    EXPECT_EQ(screen().text(main_screen::kTyreName), "Y0");
    // Tyre 1 keeps the fee of 100.
    click(main_screen::kTyreNext);
    EXPECT_EQ(line(), "契約金として100 i必要となります。");
}

TEST_F(PickersTest, TeamPickerShowsThePurchasePrice) {
    // Team 3: engine 3 (130) and tyre 3 (100).
    game.mainVars.teamCursor = 4;
    click(main_screen::kTeamPrevious);
    EXPECT_EQ(line(), "チームT3を買収するには230 i必要となります。");
    EXPECT_EQ(screen().text(main_screen::kTeamName), "T3");
    EXPECT_EQ(screen().get(main_screen::kTeamPicture).picture, game.teamPicture(3));
    EXPECT_EQ(game.state.money, 300); // browsing charges nothing
}

} // namespace
} // namespace velora::test

namespace velora::test {
namespace {

// Each load of the screen starts the pickers afresh; a return from a race then puts
// the driver cursors on the player's seats.
TEST_F(NewGameFixture, LoadingTheScreenStartsThePickersAfresh) {
    game.state.playerTeam = 3;
    game.team(3).firstDriver = 6;
    game.team(3).secondDriver = 7;
    game.team(3).testDriver = 25;
    game.mainVars.pickerTouched.fill(1);
    game.mainVars.teamCursor = 5;
    game.mainVars.engineCursor = 8;
    game.mainVars.tyreCursor = 2;
    game.unloadForm(kMainForm); // off to the race
    game.showForm(kMainForm);   // and back
    // Reloading clears every first-press flag and the team, engine and tyre cursors.
    EXPECT_EQ(game.mainVars.pickerTouched, (std::array<bool, 4>{}));
    EXPECT_EQ(game.mainVars.teamCursor, 0);
    EXPECT_EQ(game.mainVars.engineCursor, 0);
    EXPECT_EQ(game.mainVars.tyreCursor, 0);
    EXPECT_EQ(game.mainVars.firstDriverCursor, 6);
    EXPECT_EQ(game.mainVars.secondDriverCursor, 7);
    // The test cursor is 5 because entry 25 is candidate 25 - 20.
    EXPECT_EQ(game.mainVars.testDriverCursor, 5);
    screen().setEnabled(main_screen::kFirstDriverNext, true);
    click(main_screen::kFirstDriverNext); // the first press shows driver 0 again
    EXPECT_EQ(game.mainVars.firstDriverCursor, 0);
}

} // namespace
} // namespace velora::test
