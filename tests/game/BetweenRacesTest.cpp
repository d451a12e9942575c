// Steps 155 to 183: the standings report between two races and the way to the next one.
#include "SeasonWorld.h"

#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/StandingLines.h"

#include <utility>
#include <vector>

namespace velora::test {
namespace {

using BetweenRaces = SeasonWorld;

// Round 17 takes the season-end path, and rounds 0 and 16 take the standings path. The speech and
// the title are filled first so the test can see what each path clears: the driver's speech is
// always emptied, but the round title is replaced only at the season's end.
TEST_F(BetweenRaces, TheLastRoundLeadsToTheSeasonEndAndAnyOtherToTheStandings) {
    for (int16_t round : {int16_t{0}, int16_t{16}, int16_t{17}}) {
        SCOPED_TRACE(round);
        game.state.round = round;
        game.screens.main.setText(main_screen::kFirstDriverSpeech, "話");
        game.screens.main.setText(main_screen::kRoundTitle, "レース結果");
        press(Step::ShowOurPoints);
        EXPECT_EQ(said(main_screen::kFirstDriverSpeech), "");
        if (round == 17) {
            EXPECT_EQ(line(), "それでは私たち、T2の今シーズンの結果を見てみましょう。<次へ>");
            EXPECT_EQ(said(main_screen::kRoundTitle), "シーズン結果発表");
            EXPECT_EQ(game.screens.main.get(main_screen::kCoursePicture).picture,
                      game.picture("f20.ico"));
            EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ThankForSeason));
        } else {
            EXPECT_EQ(line(), "私たち、T2の現在の獲得ポイントを確認しましょう。<次へ>");
            EXPECT_EQ(said(main_screen::kRoundTitle), "レース結果");
            EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ShowConstructorPoints));
        }
    }
}

// One standings scenario for the team or for one driver seat, replayed through three presses.
struct StandingCase {
    const char* what;
    bool teams;
    // steps[0] to steps[2] are checked before each press, and steps[3] is where the dialogue must
    // land after the third press.
    std::array<Step, 4> steps;               // ahead, level, behind, and the step after them
    // Written into pointsHistory[0], the current season's slot.
    std::vector<std::pair<int, int>> points; // index, points; everyone else has 0
    std::array<const char*, 3> lines;
};

// In these lines the player's team reads as T2 and the seats as D4, D5 and D22. In the second
// case, T0 and T1 have 15 points and T2 has 9 with T3 and T4, so T2 is third and 6 points behind
// two teams. T2 has two level rivals, and T4 is the one named. Of the two teams behind, T5 and T6
// with 4 points each, T5 is named.
const StandingCase kStandings[] = {
    {"team leading, one level, one behind",
     true,
     {Step::TeamRivalAhead, Step::TeamRivalsLevel, Step::TeamRivalBehind, Step::ShowDriverPoints},
     {{0, 20}, {1, 12}, {2, 20}},
     {"これまでの獲得ポイントは20ポイントで首位です！ <次へ>",
      "また同ポイントのチームとして、T0がいます。<次へ>",
      "また後続のT1、とは8ポイント差です。<次へ>"}},
    {"team behind two level rivals, two level, two level behind",
     true,
     {Step::TeamRivalAhead, Step::TeamRivalsLevel, Step::TeamRivalBehind, Step::ShowDriverPoints},
     {{0, 15}, {1, 15}, {2, 9}, {3, 9}, {4, 9}, {5, 4}, {6, 4}},
     {"T2のポイントは9ポイントで第3位、次の目標となるライバルチームはT0を含めた2チームで、6ポイント離されています。<次へ>",
      "また同ポイントのチームとして、T4を含め2チームがつけており混戦模様です。抜け出しましょう。<次へ>",
      "また後続のチームとして、T5を含め2チームがつけております。引き離しましょう。<次へ>"}},
    {"team last and alone",
     true,
     {Step::TeamRivalAhead, Step::TeamRivalsLevel, Step::TeamRivalBehind, Step::ShowDriverPoints},
     {{0, 9}, {1, 8}, {3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}, {8, 2}, {9, 1}},
     {"T2のポイントは0ポイントで第10位、次の目標となるライバルチームはT9で、1ポイント離されています。<次へ>",
      "単独の10位です。<次へ>", "私たちが最下位のようです・・・。<次へ>"}},
    {"first driver second, two level, the field behind",
     false,
     {Step::FirstDriverRivalAhead, Step::FirstDriverRivalsLevel, Step::FirstDriverRivalBehind,
      Step::SecondDriverRivalAhead},
     {{4, 10}, {0, 10}, {1, 10}, {7, 15}},
     {"D4のポイントは10ポイントで第2位、次の目標となるライバルはD7で、5ポイント離されています。<次へ>",
      "また同ポイントのドライバーとして、D1を含め2人のドライバーがつけております。引き離しましょう。<次へ>",
      "また後続のD2を含めた26人のドライバーとは10ポイント差です。<次へ>"}},
    {"second driver leading, one level, one behind",
     false,
     {Step::SecondDriverRivalAhead, Step::SecondDriverRivalsLevel, Step::SecondDriverRivalBehind,
      Step::TestDriverRivalAhead},
     {{5, 20}, {8, 20}, {9, 6}},
     {"D5のポイントは20ポイントで首位です。<次へ>",
      "また同ポイントのドライバーとして、D8がつけております。<次へ>",
      "また後続のD9とは14ポイント差です。<次へ>"}},
    {"second driver level with several",
     false,
     {Step::SecondDriverRivalAhead, Step::SecondDriverRivalsLevel, Step::SecondDriverRivalBehind,
      Step::TestDriverRivalAhead},
     {{5, 3}, {6, 3}, {9, 3}, {0, 8}},
     {"D5のポイントは3ポイントで第2位、次の目標となるライバルはD0で、5ポイント離されています。<次へ>",
      "また同ポイントのドライバーとして、D9を含め2人のドライバーがつけております。抜け出しましょう。<次へ>",
      "また後続のD1を含めた26人のドライバーとは3ポイント差です。<次へ>"}},
    {"test driver last behind two level rivals",
     false,
     {Step::TestDriverRivalAhead, Step::TestDriverRivalsLevel, Step::TestDriverRivalBehind,
      Step::PrepareNextRace},
     {{0, 1},  {1, 1},  {2, 5},  {3, 5},  {4, 5},  {5, 5},  {6, 5},  {7, 5},  {8, 5},  {9, 5},
      {10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {17, 5}, {18, 5}, {19, 5},
      {20, 5}, {21, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}, {27, 5}, {28, 5}, {29, 5}},
     {"D22のポイントは0ポイントで第30位、次の目標となるライバルはD0を含めた2人のドライバーで、1ポイント離されています。<次へ>",
      "単独の30位です。<次へ>", "D22は最下位のようです・・・。<次へ>"}},
    {"test driver leading with two level",
     false,
     {Step::TestDriverRivalAhead, Step::TestDriverRivalsLevel, Step::TestDriverRivalBehind,
      Step::PrepareNextRace},
     {{22, 8}, {23, 8}, {24, 8}},
     {"D22のポイントは8ポイントで首位です。 <次へ>",
      "また同ポイントのドライバーとして、D24を含め2人のドライバーがつけております。抜け出しましょう。<次へ>",
      "また後続のD0を含めた27人のドライバーとは8ポイント差です。<次へ>"}},
};

// Every driver and team is reset to 0 before each case, so the only points that count are the ones
// the case lists.
TEST_F(BetweenRaces, StandingsLinesInEveryVariant) {
    for (const StandingCase& c : kStandings) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < kDrivers; ++i)
            game.driver(i).pointsHistory[0] = 0;
        for (int i = 0; i < kTeams; ++i)
            game.team(i).pointsHistory[0] = 0;
        // The conditional picks the team's or the driver's record as the target of the assignment.
        for (auto [index, points] : c.points)
            (c.teams ? game.team(index).pointsHistory[0] : game.driver(index).pointsHistory[0]) =
                static_cast<int16_t>(points);
        // The dialogue is put straight on the first step, so the press that comes before it is
        // skipped.
        game.state.dialogueStep = stepNumber(c.steps[0]);
        for (int press = 0; press < 3; ++press) {
            ASSERT_EQ(step(), c.steps[press]);
            pressOn();
            EXPECT_EQ(line(), c.lines[press]) << c.steps[press];
        }
        EXPECT_EQ(step(), c.steps[3]);
    }
}

// A tie count of 0 beside a count that is not 0 reads like the count-0 line.
TEST_F(BetweenRaces, AMissingTieCountReadsLikeNoRival) {
    player().pointsHistory[0] = 12;
    game.driver(4).pointsHistory[0] = 7;
    // The results are cleared so that only the ahead and behind counts are set and the level count
    // stays 0. The point figures in the lines, 12 for the team and 7 for D4, come from
    // pointsHistory[0] and not from the result.
    for (StandingResult* r : {&game.mainVars.standing.team, &game.mainVars.standing.firstDriver}) {
        *r = StandingResult{};
        r->countAhead = 3;
        r->countBehind = 2;
    }
    EXPECT_EQ(aheadLine(game, Subject::Team),
              "これまでの獲得ポイントは12ポイントで首位です！ <次へ>");
    EXPECT_EQ(behindLine(game, Subject::Team), "私たちが最下位のようです・・・。<次へ>");
    EXPECT_EQ(aheadLine(game, Subject::FirstDriver), "D4のポイントは7ポイントで首位です。<次へ>");
    EXPECT_EQ(behindLine(game, Subject::FirstDriver), "D4は最下位のようです・・・。<次へ>");
}

// Round 4 of season 3 moves to round 5, and the title presents course 5 as "Rd.6". Driver 3 comes
// from C5 and driver 8 from C4, the course just run. Only D3 is named, which shows that the
// home-driver line follows the new round's course.
TEST_F(BetweenRaces, TheNextRoundIsSetUpAndTheOwnerPrepares) {
    game.state.round = 4;
    game.state.season = 3;
    for (int c : {4, 5}) {
        game.tables.courses[c].country = "C" + numberText(c);
        game.tables.courses[c].description = "course " + numberText(c);
    }
    game.driver(3).nationality = "C5";
    game.driver(8).nationality = "C4";
    press(Step::PrepareNextRace);
    EXPECT_EQ(line(), "それでは次のレースの準備をしましょう。<次へ>");
    pressOn();
    // The owner is asked whether to save before the new round is shown.
    EXPECT_EQ(host.questions.back(), "セーブしますか？");
    EXPECT_EQ(said(main_screen::kSeasonHeader), "3年目");
    EXPECT_EQ(game.state.round, 5);
    // The course presented is the round about to be raced, not the one just run.
    EXPECT_EQ(said(main_screen::kRoundTitle), "  Rd.6C5GP");
    EXPECT_EQ(said(main_screen::kCourseText).rfind("course 5\r\n・コースレコード：", 0), 0u)
        << said(main_screen::kCourseText);
    EXPECT_EQ(game.screens.main.get(main_screen::kCoursePicture).picture, game.coursePicture(5));
    EXPECT_EQ(line(), "C5を母国とするドライバーは、D3、です。奮闘が期待されます。<次へ>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::RivalNewsIntro));
    pressOn();
    EXPECT_EQ(line(), "まずは他のチームの現在の活動状況を収集しました。見てみましょう。<次へ>");
    // The rivals' news comes one line every 2000 ms, with the confirm button off and
    // the status label yellow throughout.
    const size_t firstWait = host.waits.size();
    // A hook runs inside each of the nine waits after the ones already recorded. It counts a wait
    // only if the confirm button is off and the lamp is yellow at that moment.
    size_t busyWaits = 0;
    for (size_t w = firstWait; w < firstWait + 9; ++w)
        host.duringWait[w] = [&] {
            if (!enabled(main_screen::kConfirm) &&
                game.screens.main.get(main_screen::kConfirmLamp).backColor == kYellow)
                ++busyWaits;
        };
    pressOn();
    // The news must take exactly nine waits of 2000 ms each, and busyWaits equal to 9 shows that
    // all of them were busy.
    EXPECT_EQ(std::vector<long>(host.waits.begin() + firstWait, host.waits.end()),
              std::vector<long>(9, 2000));
    EXPECT_EQ(busyWaits, 9u);
    EXPECT_EQ(line(), "我々も負けてはいられませんね。<次へ>");
    // Once the news has finished, the confirm button is enabled again and the lamp turns back to
    // white.
    EXPECT_TRUE(enabled(main_screen::kConfirm));
    EXPECT_EQ(game.screens.main.get(main_screen::kConfirmLamp).backColor, kWhite);
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::AwaitPreparation));
    pressOn();
    EXPECT_EQ(
        line(),
        "では、ご指示お願いいたします。レースまでの準備が済みましたらまたお呼びください。<準備>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::LeaveForRace));
}

TEST_F(BetweenRaces, TheOwnerDecidesWhenToTravel) {
    const MainControl prepared[] = {main_screen::kFirstDriverCondition,
                                    main_screen::kFirstDriverCareer,
                                    main_screen::kSecondDriverCondition,
                                    main_screen::kSecondDriverCareer,
                                    main_screen::kTestDriverCondition,
                                    main_screen::kTestDriverCareer,
                                    main_screen::kSetupSlider,
                                    main_screen::kTestRun,
                                    main_screen::kScout,
                                    main_screen::kScoutedTeam,
                                    main_screen::kDevelopChassis,
                                    main_screen::kDevelopEngine,
                                    main_screen::kDevelopTyres,
                                    main_screen::kFirstDriverSwap,
                                    main_screen::kSecondDriverSwap,
                                    main_screen::kOlderSeason,
                                    main_screen::kNewerSeason,
                                    main_screen::kDriverRecord,
                                    main_screen::kTeamRecord};
    // Every control is disabled first, so the next press is seen to enable each one.
    for (MainControl c : prepared)
        game.screens.main.setEnabled(c, false);
    press(Step::AwaitPreparation);
    for (MainControl c : prepared)
        EXPECT_TRUE(enabled(c)) << c << " at " << Step::AwaitPreparation;

    game.screens.main.setText(main_screen::kTestDriverSpeech, "話");
    // The fake host answers the departure question with No. The test driver's speech is still
    // cleared, the step stays at LeaveForRace, and every control stays enabled.
    host.answers = {false};
    pressOn();
    EXPECT_EQ(host.questions.back(), "それではサーキットへ移動してよろしいですか？");
    EXPECT_EQ(said(main_screen::kTestDriverSpeech), "");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::LeaveForRace));
    for (MainControl c : prepared)
        EXPECT_TRUE(enabled(c)) << c << " after No";

    // With Yes the dialogue moves to AtRace and turns off every prepared control except the two
    // record buttons.
    host.answers = {true};
    pressOn();
    EXPECT_EQ(line(), "それではレースにまいります。<次へ>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::AtRace));
    for (MainControl c : prepared) {
        const bool stays = c == main_screen::kDriverRecord || c == main_screen::kTeamRecord;
        EXPECT_EQ(enabled(c), stays) << c << " on the way to the circuit";
    }
}

} // namespace
} // namespace velora::test
