/*
 * Tests the dialogue from the end of team building to the move to the first circuit. This covers
 * the opening line, the save prompt and first round, the course record text, the home-drivers
 * line, the income line and the preparation step with its confirmation. Most tests put the
 * dialogue on a step directly and press confirm. Two call presentCourse or announceHomeDrivers
 * directly. Each then checks the secretary's line, the screen texts, the enabled controls and the
 * next step.
 */
#include "NewGameFixture.h"
#include "presentation/management/HomeDrivers.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"
#include "presentation/steps/CoursePresentation.h"

namespace velora::test {
namespace {

using SeasonOpeningTest = NewGameFixture;

TEST_F(SeasonOpeningTest, OpeningLineClearsTheDriversRemarks) {
    for (MainControl l : {main_screen::kFirstDriverSpeech, main_screen::kSecondDriverSpeech,
                          main_screen::kTestDriverSpeech})
        screen().setText(l, "x");
    game.state.dialogueStep = stepNumber(Step::OpenSeason);
    press();
    EXPECT_EQ(line(), "チームの編成はこれで全て完了です！　いよいよ開幕戦です！<次へ>");
    for (MainControl l : {main_screen::kFirstDriverSpeech, main_screen::kSecondDriverSpeech,
                          main_screen::kTestDriverSpeech})
        EXPECT_EQ(screen().text(l), "") << l;
    EXPECT_EQ(step(), Step::PresentFirstRound);
}

// Either answer gives exactly one question, and round 7 is reset to 0 either way. Only a yes shows
// the settings window, with Save enabled. The title shows round + 1, and the first season has no
// course record to show.
TEST_F(SeasonOpeningTest, FirstRoundIsPresentedAfterTheSavePrompt) {
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        // The settings form is unloaded on each pass, so the yes of one pass cannot leave it shown
        // for the next.
        game.unloadForm(kSettingsForm);
        game.state.round = 7;
        game.state.dialogueStep = stepNumber(Step::PresentFirstRound);
        // Driver 5 is given the nationality C0, so the home-drivers line for round 0 names him.
        game.driver(5).nationality = "C0";
        host.questions.clear();
        host.answers.push_back(save);
        press();
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions[0], "セーブしますか？");
        EXPECT_EQ(game.screens.settings.shown(), save);
        if (save) {
            EXPECT_TRUE(game.screens.settings.enabled(settings_screen::kSave));
        }
        EXPECT_EQ(game.state.round, 0);
        EXPECT_EQ(screen().text(main_screen::kRoundTitle), "  Rd.1C0GP");
        EXPECT_EQ(
            screen().text(main_screen::kCourseText),
            "course 0\r\nこのコースでのレースは初開催のため現在のところコースレコードは存在していません。");
        EXPECT_EQ(screen().get(main_screen::kCoursePicture).picture, game.coursePicture(0));
        EXPECT_EQ(line(), "C0を母国とするドライバーは、D5、です。奮闘が期待されます。<次へ>");
        EXPECT_EQ(step(), Step::ExplainIncome);
    }
}

// Round 4 is shown as "Rd.5" with C4. The 85000 ms record is shown as 00h01:25:000, and the season
// "1" becomes 1年目.
TEST_F(SeasonOpeningTest, LaterSeasonsShowTheCourseRecord) {
    game.state.season = 2;
    game.state.round = 4;
    CourseRecord& c = game.tables.courses[4];
    c.recordLapMs = 85000;
    c.recordDriver = "D9";
    c.recordTeam = "T2";
    c.recordEngine = "E2";
    c.recordSeason = "1";
    presentCourse(game, 4);
    EXPECT_EQ(screen().text(main_screen::kRoundTitle), "  Rd.5C4GP");
    EXPECT_EQ(
        screen().text(main_screen::kCourseText),
        "course 4\r\n・コースレコード：00h01:25:000\r\n・コースレコード保持ドライバー：D9\r\n・コースレコード保持コンストラクター：T2/E2\r\n・記録樹立年：1年目");
    EXPECT_EQ(screen().get(main_screen::kCoursePicture).picture, game.coursePicture(4));
}

TEST_F(SeasonOpeningTest, HomeDriversLine) {
    struct Case {
        const char* name;
        std::vector<int> drivers; // given the host's nationality
        const char* expected;
    };
    const Case cases[] = {
        {"nobody", {}, "C3を母国とするドライバーはいません。"},
        {"one", {29}, "C3を母国とするドライバーは、D29、です。奮闘が期待されます。<次へ>"},
        {"two, in index order",
         {14, 2},
         "C3を母国とするドライバーは、D2、D14、です。奮闘が期待されます。<次へ>"},
        {"entries past 29 are not drivers", {30, 40}, "C3を母国とするドライバーはいません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is rebuilt for each case, so nationalities from the previous case are gone.
        buildWorld();
        game.state.round = 3;
        // Driver 7 carries c3 in lower case and is never named, which shows the match is exact.
        game.driver(7).nationality = "c3"; // the comparison is case-sensitive
        for (int d : c.drivers)
            game.driver(d).nationality = "C3";
        // With nobody found, the line ends without <次へ>. Drivers are listed in index order, so 14
        // and 2 come out as D2 then D14. The C3 given to entries 30 and 40 is never announced.
        announceHomeDrivers(game);
        EXPECT_EQ(line(), c.expected);
    }
}

TEST_F(SeasonOpeningTest, IncomeLineClosesAnOpenSettingsWindow) {
    // The income line hides the settings window whether or not it was shown.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown)
            game.showForm(kSettingsForm);
        game.state.dialogueStep = stepNumber(Step::ExplainIncome);
        press();
        EXPECT_FALSE(game.screens.settings.shown());
        EXPECT_EQ(
            line(),
            "それでは毎回のレース前やレース結果によって得ることの出来る収入（i）を使ってレース準備を行ってください。<次へ>");
        EXPECT_EQ(step(), Step::PreparationIntro);
    }
}

// These are the preparation controls that OpenPreparation enables and a yes to the circuit
// question disables.
const MainControl kPreparationSet[] = {
    main_screen::kSetupSlider,  main_screen::kTestRun,         main_screen::kScout,
    main_screen::kScoutedTeam,  main_screen::kDevelopChassis,  main_screen::kDevelopEngine,
    main_screen::kDevelopTyres, main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap,
    main_screen::kOlderSeason,  main_screen::kNewerSeason,     main_screen::kDriverRecord,
    main_screen::kTeamRecord};

// A no keeps the preparation controls usable and returns to OpenPreparation. A yes disables them,
// and the step stays on GoToFirstCircuit.
TEST_F(SeasonOpeningTest, TheWayToTheCircuit) {
    game.state.dialogueStep = stepNumber(Step::OpenPreparation);
    press();
    EXPECT_EQ(
        line(),
        "それではレース準備が整いましたら「確認」を押してください。レース（予選・本戦）の開始となります。<<レース>>");
    for (MainControl b : kPreparationSet)
        EXPECT_TRUE(screen().enabled(b)) << b;
    EXPECT_EQ(step(), Step::GoToFirstCircuit);

    // No: back to 105, the preparation set stays usable.
    host.answers.push_back(false);
    press();
    EXPECT_EQ(host.questions.back(), "それではサーキットへ移動してよろしいですか？");
    EXPECT_EQ(step(), Step::OpenPreparation);
    for (MainControl b : kPreparationSet)
        EXPECT_TRUE(screen().enabled(b)) << b;

    press(); // OpenPreparation again
    host.answers.push_back(true);
    press();
    EXPECT_EQ(line(), "それではサーキットへ移動いたします。<次へ>");
    for (MainControl b : kPreparationSet)
        EXPECT_FALSE(screen().enabled(b)) << b;
    EXPECT_EQ(step(), Step::GoToFirstCircuit); // until the main screen comes back from the race
}

} // namespace
} // namespace velora::test
