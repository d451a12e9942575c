#include "NewGameFixture.h"
#include "presentation/management/HomeDrivers.h"
#include "presentation/steps/CoursePresentation.h"

namespace velora::test {
namespace {

using SeasonOpeningTest = NewGameFixture;

TEST_F(SeasonOpeningTest, OpeningLineClearsTheDriversRemarks) {
    for (const char* l : {"Label5(3)", "Label5(1)", "Label5(4)"})
        screen().setText(ControlName{l}, "x");
    game.state.dialogueStep = 90;
    press();
    EXPECT_EQ(line(), "チームの編成はこれで全て完了です！　いよいよ開幕戦です！<次へ>");
    for (const char* l : {"Label5(3)", "Label5(1)", "Label5(4)"})
        EXPECT_EQ(screen().text(l), "") << l;
    EXPECT_EQ(step(), 93);
}

TEST_F(SeasonOpeningTest, FirstRoundIsPresentedAfterTheSavePrompt) {
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        game.unloadForm(kSettingsForm);
        game.state.round = 7;
        game.state.dialogueStep = 93;
        game.driver(5).nationality = "C0";
        host.questions.clear();
        host.answers.push_back(save);
        press();
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions[0], "セーブしますか？");
        EXPECT_EQ(game.screens.settings.shown(), save);
        if (save) {
            EXPECT_TRUE(game.screens.settings.enabled("Command1"));
        }
        EXPECT_EQ(game.state.round, 0);
        EXPECT_EQ(screen().text("Label2"), "  Rd.1C0GP");
        EXPECT_EQ(
            screen().text("Label1"),
            "course 0\r\nこのコースでのレースは初開催のため現在のところコースレコードは存在していません。");
        EXPECT_EQ(screen().get("Image3").picture, game.coursePicture(0));
        EXPECT_EQ(line(), "C0を母国とするドライバーは、D5、です。奮闘が期待されます。<次へ>");
        EXPECT_EQ(step(), 95);
    }
}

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
    EXPECT_EQ(screen().text("Label2"), "  Rd.5C4GP");
    EXPECT_EQ(
        screen().text("Label1"),
        "course 4\r\n・コースレコード：00h01:25:000\r\n・コースレコード保持ドライバー：D9\r\n・コースレコード保持コンストラクター：T2/E2\r\n・記録樹立年：1年目");
    EXPECT_EQ(screen().get("Image3").picture, game.coursePicture(4));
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
        buildWorld();
        game.state.round = 3;
        game.driver(7).nationality = "c3"; // the comparison is case-sensitive
        for (int d : c.drivers)
            game.driver(d).nationality = "C3";
        announceHomeDrivers(game);
        EXPECT_EQ(line(), c.expected);
    }
}

TEST_F(SeasonOpeningTest, IncomeLineClosesAnOpenSettingsWindow) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown)
            game.showForm(kSettingsForm);
        game.state.dialogueStep = 95;
        press();
        EXPECT_FALSE(game.screens.settings.shown());
        EXPECT_EQ(
            line(),
            "それでは毎回のレース前やレース結果によって得ることの出来る収入（i）を使ってレース準備を行ってください。<次へ>");
        EXPECT_EQ(step(), 96);
    }
}

const char* kPreparationSet[] = {"Slider1",   "Command32", "Command15", "Combo3",   "Command21",
                                 "Command24", "Command25", "Command5",  "Command9", "Command10",
                                 "Command18", "Combo2",    "Combo1"};

TEST_F(SeasonOpeningTest, TheWayToTheCircuit) {
    game.state.dialogueStep = 105;
    press();
    EXPECT_EQ(
        line(),
        "それではレース準備が整いましたら「確認」を押してください。レース（予選・本戦）の開始となります。<<レース>>");
    for (const char* b : kPreparationSet)
        EXPECT_TRUE(screen().enabled(b)) << b;
    EXPECT_EQ(step(), 110);

    // No: back to 105, the preparation set stays usable.
    host.answers.push_back(false);
    press();
    EXPECT_EQ(host.questions.back(), "それではサーキットへ移動してよろしいですか？");
    EXPECT_EQ(step(), 105);
    for (const char* b : kPreparationSet)
        EXPECT_TRUE(screen().enabled(b)) << b;

    press(); // 105 again
    host.answers.push_back(true);
    press();
    EXPECT_EQ(line(), "それではサーキットへ移動いたします。<次へ>");
    for (const char* b : kPreparationSet)
        EXPECT_FALSE(screen().enabled(b)) << b;
    EXPECT_EQ(step(), 110); // until the main screen comes back from the race
}

} // namespace
} // namespace velora::test
