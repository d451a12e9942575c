/*
 * Tests the secretary's dialogue step machine on a new-game fixture. Each press() reads
 * game.state.dialogueStep, runs that step's handler, shows the secretary's line and stores the
 * next step. A table covers the steps that only talk. Other tests cover numbers with no handler,
 * the window position saved on every press, the seat reset at ClearSeats, the choice steps that
 * each open one panel, and the rivals' signings, which run inside a single press with host waits
 * between their lines.
 */
#include "NewGameFixture.h"
#include "presentation/screens/MainScreenControls.h"

#include <algorithm>

namespace velora::test {
namespace {

using StepMachineTest = NewGameFixture;

// One row per talking step: the exact text a single press must show, and the step it must store
// afterwards.
struct LineStep {
    Step step;
    const char* line;
    Step next;
};

// The steps that only talk and move on.
const LineStep kLineSteps[] = {
    {Step::Greeting,
     "こんにちは、秘書を勤めさせていただきますミルハです。宜しくお願いします。<次へ>",
     Step::GrowTogether},
    {Step::GrowTogether, "一緒にチームを育てていきましょう。<次へ>", Step::ClearSeats},
    {Step::TeamChoiceMatters,
     "チームの選択は今後の運用で非常に重要な要素となりますので慎重に選んでください。<次へ>",
     Step::WeakTeamAdvice},
    {Step::WeakTeamAdvice, "弱小チームから進めていただく方が楽しめるかと思います。<次へ>",
     Step::OpenTeamChoice},
    {Step::WaitForTeamChoice,
     "チームをお選びになられましたら「確認」ボタンを押してください。それではこのままお待ちしております。<選択>",
     Step::BuyTeam},
    {Step::DriversNext, "次にドライバーとの契約をいたしましょう。<次へ>", Step::RaceSeatsExplained},
    {Step::RaceSeatsExplained,
     "ドライバー契約には常時走行してもらうファーストドライバーとセカンドドライバー、<次へ>",
     Step::TestSeatExplained},
    {Step::TestSeatExplained,
     "マシン開発やテスト走行に携わるテストドライバーの３人と契約する必要があります。<次へ>",
     Step::CareerHint},
    {Step::CareerHint,
     "各ドライバーの経歴をお知りになりたいときはドライバーを「<<」「>>」で選択して「経歴」を押してください。<次へ>",
     Step::PopularityWarning},
    {Step::PopularityWarning,
     "やはり強いチームにドライバーの人気が集まりますので、必ずしも契約したいドライバーと契約できる訳ではありません。<次へ>",
     Step::StartSigning},
    {Step::StartSigning, "それではドライバーとの契約を始めましょう。<次へ>", Step::RivalsSignFirst},
    {Step::TestSeatNext, "引き続きテストドライバーとの契約です。<次へ>", Step::RivalsSignFirstTest},
    {Step::RivalTestSigningsNext, "引き続き他チームの契約情報を確認します。<次へ>",
     Step::RivalsSignRestTest},
    {Step::EngineNext, "それではエンジンについて確認しましょう。", Step::ShowEngine},
    {Step::TyreNext, "次にタイヤメーカーについて確認しましょう。<次へ>", Step::ShowTyre},
    {Step::TyreRemark,
     "タイヤについてもチームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>",
     Step::OpenSeason},
    {Step::PreparationIntro,
     "レース準備は全てテストドライバーと行うことになります。準備できる内容は、<次へ>",
     Step::DownforceAndTesting},
    {Step::DownforceAndTesting,
     "（そのままレースに引継がれる）ダウンフォースの設定とテスト走行（１０i）、<次へ>",
     Step::RivalSurvey},
    {Step::RivalSurvey, "他チームの成熟度の調査（１０i）、<次へ>", Step::Development},
    {Step::Development, "シャーシ、エンジン、タイヤの開発となります。（１０i）<次へ>",
     Step::PrepareWithTestDriver},
    {Step::PrepareWithTestDriver,
     "テストドライバーとともにレース準備を進めてください。テストドライバーもその内、成長していくはずです。<次へ>",
     Step::TestDriverMayRace},
    {Step::TestDriverMayRace,
     "尚、ご判断次第でテストドライバーをレースに出場させることも可能です。<次へ>",
     Step::OpenPreparation},
};

// Each row is entered by writing its step number directly, so rows are independent of each other.
// After the whole table the host must have seen no question and no wait, so none of these steps
// asks or pauses.
TEST_F(StepMachineTest, EachPressShowsTheStepsLineAndStoresTheNextStep) {
    for (const LineStep& s : kLineSteps) {
        SCOPED_TRACE(s.step);
        game.state.dialogueStep = stepNumber(s.step);
        const int16_t money = game.state.money;
        ASSERT_TRUE(press());
        EXPECT_EQ(line(), s.line);
        EXPECT_EQ(step(), s.next);
        // The money snapshot taken before the press must be unchanged, because a talking step
        // spends nothing.
        EXPECT_EQ(game.state.money, money);
    }
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.waits.empty());
}

TEST_F(StepMachineTest, AStepWithoutAHandlerIgnoresThePress) {
    // These include numbers outside any step's range, such as 1000 and -1. The press still reports
    // true, but the step, the speech text and the fixture's starting money of 300 all stay as they
    // were.
    for (int unknown : {1, 7, 21, 109, 111, 149, 1000, -1}) {
        SCOPED_TRACE(unknown);
        game.state.dialogueStep = static_cast<int16_t>(unknown);
        // The speech is preset to "before", so any overwrite by a handler would show up.
        screen().setText(main_screen::kSecretarySpeech, "before");
        ASSERT_TRUE(press());
        EXPECT_EQ(game.state.dialogueStep, unknown);
        EXPECT_EQ(line(), "before");
        EXPECT_EQ(game.state.money, 300);
    }
}

TEST_F(StepMachineTest, EveryPressKeepsTheWindowsPlace) {
    // The first argument of setPosition ends up in mainTop and the second in mainLeft, as the
    // checks below require.
    screen().setPosition(1234, 567);
    game.state.dialogueStep = 1; // even a press that runs no step
    press();
    EXPECT_EQ(game.state.mainTop, 1234);
    EXPECT_EQ(game.state.mainLeft, 567);
}

// Every entry gets nonzero seats first. After ClearSeats, entries below kTeams are zeroed, while
// entries from kTeams up to kTeamEntries keep 5, 6 and 25.
TEST_F(StepMachineTest, StepTenClearsTheSeatsOfThePlayableTeamsOnly) {
    for (int t = 0; t < kTeamEntries; ++t) {
        game.team(t).firstDriver = 5;
        game.team(t).secondDriver = 6;
        game.team(t).testDriver = 25;
    }
    game.state.dialogueStep = stepNumber(Step::ClearSeats);
    press();
    EXPECT_EQ(line(), "早速ですが、まずはプレイされたいチームをお選びください。<次へ>");
    EXPECT_EQ(step(), Step::TeamChoiceMatters);
    for (int t = 0; t < kTeamEntries; ++t) {
        SCOPED_TRACE(t);
        int expected = t < kTeams ? 0 : 5;
        EXPECT_EQ(game.team(t).firstDriver, expected);
        EXPECT_EQ(game.team(t).secondDriver, t < kTeams ? 0 : 6);
        EXPECT_EQ(game.team(t).testDriver, t < kTeams ? 0 : 25);
    }
}

// A step that waits for a choice opens the whole panel of that choice, condition and
// career buttons included, marks the choice pending, and leaves the other panels shut.
TEST_F(StepMachineTest, ChoiceStepsOpenTheirOwnPanelOnly) {
    // Each case gives the step that is pressed, the one pending flag it must set, the controls
    // that must end up enabled, and the step stored afterwards.
    struct Case {
        Step step;
        PendingChoice choice;
        std::vector<MainControl> panel;
        Step next;
    };
    const Case cases[] = {
        {Step::OpenTeamChoice,
         kPendingTeam,
         {main_screen::kTeamNext, main_screen::kTeamPrevious},
         Step::WaitForTeamChoice},
        {Step::RivalsSignFirst,
         kPendingFirst,
         {main_screen::kFirstDriverCondition, main_screen::kFirstDriverCareer,
          main_screen::kFirstDriverPrevious, main_screen::kFirstDriverNext},
         Step::NegotiateFirstSeat},
        {Step::OpenSecondSeat,
         kPendingSecond,
         {main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
          main_screen::kSecondDriverPrevious, main_screen::kSecondDriverNext},
         Step::NegotiateSecondSeat},
        {Step::RivalsSignFirstTest,
         kPendingTest,
         {main_screen::kTestDriverCondition, main_screen::kTestDriverCareer,
          main_screen::kTestDriverPrevious, main_screen::kTestDriverNext},
         Step::NegotiateTestSeat},
    };
    // The list includes the engine and tyre buttons, which no case enables, so they must stay off
    // in every case.
    const MainControl every[] = {main_screen::kTeamNext,
                                 main_screen::kTeamPrevious,
                                 main_screen::kFirstDriverCondition,
                                 main_screen::kFirstDriverCareer,
                                 main_screen::kFirstDriverPrevious,
                                 main_screen::kFirstDriverNext,
                                 main_screen::kSecondDriverCondition,
                                 main_screen::kSecondDriverCareer,
                                 main_screen::kSecondDriverPrevious,
                                 main_screen::kSecondDriverNext,
                                 main_screen::kTestDriverCondition,
                                 main_screen::kTestDriverCareer,
                                 main_screen::kTestDriverPrevious,
                                 main_screen::kTestDriverNext,
                                 main_screen::kEngineNext,
                                 main_screen::kTyreNext};
    // This is set once outside the loop because the two rivals-signing cases need it; the other
    // cases ignore it.
    game.team(9).raceEntryFlag = 1; // the rivals' signings stop at the player's team 9
    game.state.playerTeam = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        for (MainControl b : every)
            screen().setEnabled(b, false);
        // Before each case, all pending flags are cleared and every control is disabled, so only
        // this press's effect is measured.
        game.mainVars.selectionPending.fill(0);
        game.state.dialogueStep = stepNumber(c.step);
        ASSERT_TRUE(press());
        EXPECT_EQ(step(), c.next);
        // Exactly one of the six flags may be 1: the one whose index equals c.choice.
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(game.mainVars.selectionPending[p], p == c.choice ? 1 : 0) << "flag " << p;
        for (MainControl b : every) {
            bool inPanel = std::find(c.panel.begin(), c.panel.end(), b) != c.panel.end();
            EXPECT_EQ(screen().enabled(b), inPanel) << b;
        }
    }
}

// The rivals' signings run inside one press: the confirm button is off and the
// status label yellow for the whole sequence, one line every 2000 ms.
TEST_F(StepMachineTest, BusyIndicationCoversTheRivalsSignings) {
    game.team(9).raceEntryFlag = 1; // the player owns team 9: teams 0..8 sign now
    game.state.playerTeam = 9;
    game.state.dialogueStep = stepNumber(Step::RivalsSignFirst);
    std::vector<std::string> linesSeen;
    int busyWaits = 0;
    // 18 waits come from nine rival teams times two race seats. Each hook records the line then
    // showing, counts the wait if confirm is off and the lamp is yellow, and tries a nested press,
    // which must be refused.
    for (size_t w = 0; w < 18; ++w)
        host.duringWait[w] = [&] {
            linesSeen.push_back(line());
            if (!screen().enabled(main_screen::kConfirm) &&
                screen().get(main_screen::kConfirmLamp).backColor == kYellow)
                ++busyWaits;
            EXPECT_FALSE(press()) << "a second press started during the announcements";
        };
    ASSERT_TRUE(press());
    EXPECT_EQ(host.waits, std::vector<long>(18, 2000));
    EXPECT_EQ(busyWaits, 18);
    ASSERT_EQ(linesSeen.size(), 18u);
    // Driver numbers follow the signing order: team t signs D(2t) first and D(2t+1) second, so
    // T8's second seat is D17.
    EXPECT_EQ(linesSeen[0], "D0はファーストドライバーとしてT0と契約いたしました。");
    EXPECT_EQ(linesSeen[1], "D1はセカンドドライバーとしてT0と契約いたしました。");
    EXPECT_EQ(linesSeen[17], "D17はセカンドドライバーとしてT8と契約いたしました。");
    // Once the sequence ends, confirm is enabled again and the lamp is back to white.
    EXPECT_TRUE(screen().enabled(main_screen::kConfirm));
    EXPECT_EQ(screen().get(main_screen::kConfirmLamp).backColor, kWhite);
    EXPECT_EQ(step(), Step::NegotiateFirstSeat);
}

} // namespace
} // namespace velora::test
