/*
 * Tests the driver negotiation steps of a new game and the first season's suppliers. It checks the
 * raceSeatAnswer thresholds directly. It then uses the NegotiationTest fixture, which buys team 4,
 * gives it 100 points last season and clears the purchase question. Its offer helpers put the
 * dialogue on a seat's step, clear that seat's pending flag, set the picker cursor, queue the
 * host's yes or no and press confirm. Each test then checks the question asked, the driver's
 * speech, the secretary's line, the money, the contract flags and the next step. The parameterised
 * FirstSuppliersTest checks which teams keep their own engine and that the tyre follows the team
 * index modulo 4.
 */
#include "NewGameFixture.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/NewGame.h"

namespace velora::test {
namespace {

// Each case pairs a driver's points with a team's points. With 100 team points the limits fall
// exactly at 70 and 90: 70 signs, 71 to 90 are negotiating elsewhere, and 91 refuses. With 0 team
// points both limits are 0, so only a driver on 0 signs.
TEST(RaceSeatAnswer, RefusesAboveNinetyPercentSignsUpToSeventy) {
    struct Case {
        int16_t driver;
        int16_t team;
        RaceSeatAnswer expected;
    };
    using A = RaceSeatAnswer;
    const Case cases[] = {
        {0, 0, A::Accepts}, // a new game: every free driver accepts
        {70, 100, A::Accepts},
        {71, 100, A::NegotiatingElsewhere},
        {90, 100, A::NegotiatingElsewhere},
        {91, 100, A::Refuses},
        {1, 0, A::Refuses},
        // t = 5: 4.5 and 3.5 both round to 4 (halves to even), so 4 signs and 5 refuses.
        {4, 5, A::Accepts},
        {5, 5, A::Refuses},
        // t = 15: 13.5 rounds to 14 and 10.5 to 10.
        {10, 15, A::Accepts},
        {11, 15, A::NegotiatingElsewhere},
        {14, 15, A::NegotiatingElsewhere},
        {15, 15, A::Refuses},
    };
    for (const Case& c : cases) {
        // The trace labels a failure as, for example, "4 of 5", so the failing row is visible.
        SCOPED_TRACE(std::to_string(c.driver) + " of " + std::to_string(c.team));
        EXPECT_EQ(raceSeatAnswer(c.driver, c.team), c.expected);
    }
}

// The player owns team 4 with last season's 100 points; no rival has signed yet.
class NegotiationTest : public NewGameFixture {
protected:
    // The base fixture must run first, because the purchase and the points write need its world.
    void SetUp() override {
        NewGameFixture::SetUp();
        buyTeam(4);
        // Index 1 of pointsHistory is last season. Against these 100 points, a driver on 70 signs
        // and one on 91 refuses.
        game.team(4).pointsHistory[1] = 100;
        host.questions.clear(); // the purchase question
        // The baseline is taken after the purchase charge, so later money checks measure only the
        // contract fees.
        moneyBefore = game.state.money;
    }
    int16_t moneyBefore = 0;

    // The pending flag is cleared because a press with the flag set only repeats the request. The
    // answer is queued before the press, and it stays queued when no question is asked.
    void offerFirstSeat(int driver, bool answer) {
        game.state.dialogueStep = stepNumber(Step::NegotiateFirstSeat);
        game.mainVars.selectionPending[kPendingFirst] = 0;
        game.mainVars.firstDriverCursor = static_cast<int16_t>(driver);
        host.answers.push_back(answer);
        press();
    }
    // This mirrors offerFirstSeat, using the second seat's step, pending flag and cursor.
    void offerSecondSeat(int driver, bool answer) {
        game.state.dialogueStep = stepNumber(Step::NegotiateSecondSeat);
        game.mainVars.selectionPending[kPendingSecond] = 0;
        game.mainVars.secondDriverCursor = static_cast<int16_t>(driver);
        host.answers.push_back(answer);
        press();
    }
};

// Each row holds the last-season points for driver 6, his expected speech, and the secretary's
// line after a first-seat and a second-seat offer.
struct RaceSeatCase {
    int lastSeasonPoints;
    const char* speech;
    const char* firstSeatLine;
    const char* secondSeatLine;
};

// Against the team's 100 points, 91 refuses and 90 is negotiating elsewhere. The two rows differ
// in the speech and the first-seat line, while the second-seat line is the same.
const RaceSeatCase kUnsignedAnswers[] = {
    {91, "あなたのチームでやっていく気はないよ。",
     "残念ですが断られてしまったようです。別のドライバーを検討してください。<次へ>",
     "残念ですが断られてしまったようです。<次へ>"},
    {90, "現在他のチームと交渉中だ。",
     "残念ですが断られてしまったようです。別のドライバーを検討してください。。",
     "残念ですが断られてしまったようです。<次へ>"},
};

// Both rows run in one fixture. Because a refusal changes no money or contract, the second row
// starts from the same state as the first. The yes answer is still asked for and consumed before
// the driver answers.
TEST_F(NegotiationTest, RefusalsAndTalksElsewhereChangeNothing) {
    for (const RaceSeatCase& c : kUnsignedAnswers) {
        SCOPED_TRACE(c.lastSeasonPoints);
        game.driver(6).pointsHistory[1] = static_cast<int16_t>(c.lastSeasonPoints);
        offerFirstSeat(6, true);
        EXPECT_EQ(host.questions.back(), "ファーストドライバーは、D6でよろしいですか？");
        EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), c.speech);
        EXPECT_EQ(line(), c.firstSeatLine);
        EXPECT_EQ(step(), Step::NegotiateFirstSeat);

        offerSecondSeat(6, true);
        EXPECT_EQ(host.questions.back(), "セカンドドライバーは、D6でよろしいですか？");
        EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech), c.speech);
        EXPECT_EQ(line(), c.secondSeatLine);
        EXPECT_EQ(step(), Step::NegotiateSecondSeat);

        // Money, driver 6's contract flag and both seats are checked after the two offers, so
        // neither offer may have changed them.
        EXPECT_EQ(game.state.money, moneyBefore);
        EXPECT_EQ(game.mainVars.contracted[6], 0);
        EXPECT_EQ(game.team(4).firstDriver, 0);
        EXPECT_EQ(game.team(4).secondDriver, 0);
    }
}

// A no to the question leaves the step on the current seat and puts the selection request back on
// the line. Nothing is charged or contracted.
TEST_F(NegotiationTest, NoAnswerAsksToChooseAgain) {
    offerFirstSeat(6, false);
    EXPECT_EQ(line(), "ファーストドライバーを選択してください。<選択>");
    offerSecondSeat(6, false);
    EXPECT_EQ(line(), "セカンドドライバーを選択してください。<選択>");
    EXPECT_EQ(step(), Step::NegotiateSecondSeat);
    EXPECT_EQ(game.state.money, moneyBefore);
    EXPECT_EQ(game.mainVars.contracted[6], 0);
}

// The flags stay set across the loop. The final empty-questions check therefore covers all three
// seats.
TEST_F(NegotiationTest, PendingChoiceRepeatsTheRequestWithoutAsking) {
    struct Case {
        Step step;
        PendingChoice choice;
        const char* line;
    };
    const Case cases[] = {
        {Step::NegotiateFirstSeat, kPendingFirst, "ファーストドライバーを選択してください。<選択>"},
        {Step::NegotiateSecondSeat, kPendingSecond, "セカンドドライバーを選択してください。<選択>"},
        {Step::NegotiateTestSeat, kPendingTest, "テストドライバーを選択してください。<選択>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        game.state.dialogueStep = stepNumber(c.step);
        game.mainVars.selectionPending[c.choice] = 1;
        press();
        EXPECT_EQ(line(), c.line);
        EXPECT_EQ(step(), c.step);
    }
    EXPECT_TRUE(host.questions.empty());
}

// Driver 6 has 70 points, exactly the 70% limit, so he signs. With his gap set to 30, signing him
// costs 120. Driver 7, whose gap is left unset, costs 150.
TEST_F(NegotiationTest, SigningTheFirstAndSecondDrivers) {
    setGap(6, 30);
    game.driver(6).pointsHistory[1] = 70;
    // The picker is enabled first, so the later disabled check shows that signing turns it off.
    screen().setEnabled(main_screen::kFirstDriverNext, true);
    offerFirstSeat(6, true);
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech), "こちらこそ宜しくたのむよ。");
    EXPECT_EQ(
        line(),
        "おめでとうございます！ファーストドライバーとしてD6と契約することが出来ました。<次へ>");
    EXPECT_EQ(game.team(4).firstDriver, 6);
    EXPECT_EQ(game.mainVars.contracted[6], 1);
    EXPECT_EQ(game.driver(6).teamHistory[0], 4);
    EXPECT_EQ(game.state.money, moneyBefore - 120);
    // The money field shows the balance followed by " i".
    EXPECT_EQ(screen().text(main_screen::kMoney), std::to_string(moneyBefore - 120) + " i");
    EXPECT_FALSE(screen().enabled(main_screen::kFirstDriverNext));
    EXPECT_EQ(step(), Step::OpenSecondSeat);

    press(); // OpenSecondSeat
    EXPECT_EQ(line(), "次にセカンドドライバーとの契約です。<次へ>");
    // The second seat's pending flag is set here, so a confirm before any pick would only repeat
    // the request.
    EXPECT_EQ(game.mainVars.selectionPending[kPendingSecond], 1);
    for (MainControl b : {main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
                          main_screen::kSecondDriverPrevious, main_screen::kSecondDriverNext})
        EXPECT_TRUE(screen().enabled(b)) << b;
    EXPECT_EQ(step(), Step::NegotiateSecondSeat);

    // Offering him the second seat too: he already has the first, nothing is charged.
    const size_t questions = host.questions.size();
    // Driver 6 already holds the first seat, so no question is asked, the question count is
    // unchanged and the queued yes is left unused.
    offerSecondSeat(6, true);
    // The leftover yes is dropped, so the next offer consumes its own answer.
    host.answers.clear();
    EXPECT_EQ(host.questions.size(), questions);
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech),
              "オーナー！まかせといてくださいよ！");
    EXPECT_EQ(line(), "すでに彼にはファーストドライバーのシートを用意しております。<次へ>");
    EXPECT_EQ(game.state.money, moneyBefore - 120);
    EXPECT_EQ(step(), Step::NegotiateSecondSeat);

    // Signing the second seat moves the dialogue to the rivals' remaining signings, and 150 more
    // is charged.
    offerSecondSeat(7, true);
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech), "こちらこそ宜しくたのむよ。");
    EXPECT_EQ(line(), "おめでとうございます。セカンドドライバーとしてD7と契約いたしました。<次へ>");
    EXPECT_EQ(game.team(4).secondDriver, 7);
    EXPECT_EQ(game.state.money, moneyBefore - 120 - 150);
    EXPECT_FALSE(screen().enabled(main_screen::kSecondDriverNext));
    EXPECT_EQ(step(), Step::RivalsSignRest);
}

// A driver marked contracted speaks before any question and keeps the step where it was. The team
// he names comes from teamHistory[0].
TEST_F(NegotiationTest, DriversOfOtherTeamsDeclineWithoutAQuestion) {
    // Both the contract flag and teamHistory[0] are set, which marks driver 2 as signed to team 1.
    game.mainVars.contracted[2] = 1;
    game.driver(2).teamHistory[0] = 1;
    offerFirstSeat(2, true);
    // No question consumed the queued yes, so it is cleared before the next offer.
    host.answers.clear();
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech),
              "すでにT1と契約している。あきらめてくれないか。");
    EXPECT_EQ(step(), Step::NegotiateFirstSeat);
    offerSecondSeat(2, true);
    host.answers.clear();
    EXPECT_EQ(screen().text(main_screen::kSecondDriverSpeech),
              "すでにT1と契約している。あきらめてくれないか。");
    EXPECT_EQ(step(), Step::NegotiateSecondSeat);
    // One already signed to us answers for the team, still without a question.
    game.mainVars.contracted[3] = 1;
    game.driver(3).teamHistory[0] = 4;
    offerFirstSeat(3, true);
    host.answers.clear();
    EXPECT_EQ(screen().text(main_screen::kFirstDriverSpeech),
              "契約したからにはチームのためにベストをつくすよ。");
    EXPECT_EQ(step(), Step::NegotiateFirstSeat);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(game.state.money, moneyBefore);
}

// The test-seat cursor is twenty below the driver index: cursor 1 is driver 21 and cursor 2 is
// driver 22.
TEST_F(NegotiationTest, TestDriverSignsWhateverThePoints) {
    game.state.dialogueStep = stepNumber(Step::NegotiateTestSeat);
    // Driver 21 is only flagged as contracted. A test-seat offer to him refuses at once, with no
    // question, and the step stays.
    game.mainVars.contracted[21] = 1;
    game.mainVars.testDriverCursor = 1;
    press();
    EXPECT_EQ(screen().text(main_screen::kTestDriverSpeech),
              "既に他のチームと契約してしまったよ。");
    EXPECT_EQ(line(), "残念ですが断られてしまったようです。<次へ>");
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(step(), Step::NegotiateTestSeat);

    game.mainVars.testDriverCursor = 2;
    // Answering no for driver 22 asks the question but then returns to the selection request
    // without charging.
    host.answers.push_back(false);
    press();
    EXPECT_EQ(host.questions.back(), "テストドライバーは、D22でよろしいですか？");
    EXPECT_EQ(line(), "テストドライバーを選択してください。<選択>");
    EXPECT_EQ(game.state.money, moneyBefore);

    game.driver(22).pointsHistory[1] = 300; // no points test for a test seat
    setGap(22, 170);                        // a fee of -20: he brings money
    screen().setEnabled(main_screen::kTestDriverNext, true);
    host.answers.push_back(true);
    press();
    EXPECT_EQ(screen().text(main_screen::kTestDriverSpeech), "こちらこそ宜しくたのむよ。");
    EXPECT_EQ(line(),
              "おめでとうございます！　テストドライバーとしてD22と契約いたしました。<次へ>");
    EXPECT_EQ(game.team(4).testDriver, 22);
    EXPECT_EQ(game.mainVars.contracted[22], 1);
    EXPECT_EQ(game.driver(22).teamHistory[0], 4);
    // The fee of -20 is charged, which raises the money by 20.
    EXPECT_EQ(game.state.money, moneyBefore + 20);
    EXPECT_FALSE(screen().enabled(main_screen::kTestDriverNext));
    // Signing the test seat moves on to the rivals' later test signings.
    EXPECT_EQ(step(), Step::RivalTestSigningsNext);
}

// ---- the first season's suppliers ----

struct SupplierCase {
    int team;
    const char* engineLine;
    const char* remark;
};

// Each parameter is a team to buy, with the engine line and remark expected for it.
class FirstSuppliersTest : public NewGameFixture,
                           public ::testing::WithParamInterface<SupplierCase> {};

// The test buys the team and jumps straight to ShowEngine. The engine cursor and its name follow
// the team index (team 8 shows E8), while the tyre is the team index modulo 4 (team 7 shows Y3).
TEST_P(FirstSuppliersTest, EngineAndTyreLines) {
    const SupplierCase c = GetParam();
    buyTeam(c.team);
    game.state.dialogueStep = stepNumber(Step::ShowEngine);
    press();
    const std::string engine = "E" + std::to_string(c.team);
    EXPECT_EQ(line(), c.engineLine);
    EXPECT_EQ(game.mainVars.engineCursor, c.team);
    EXPECT_EQ(screen().text(main_screen::kEngineHeader), engine);
    EXPECT_EQ(screen().text(main_screen::kEngineName), engine);
    EXPECT_EQ(step(), Step::EngineRemark);
    press();
    EXPECT_EQ(line(), c.remark);
    EXPECT_EQ(step(), Step::TyreNext);
    // The dialogue is put on ShowTyre directly instead of pressing on from TyreNext.
    game.state.dialogueStep = stepNumber(Step::ShowTyre);
    press();
    const std::string tyre = "Y" + std::to_string(c.team % 4);
    EXPECT_EQ(line(), "今シーズンの私たちのタイヤは" + tyre + "です。<次へ>");
    EXPECT_EQ(game.mainVars.tyreCursor, c.team % 4);
    EXPECT_EQ(screen().text(main_screen::kTyreHeader), tyre);
    EXPECT_EQ(screen().text(main_screen::kTyreName), tyre);
    EXPECT_EQ(step(), Step::TyreRemark);
}

const char* kOwnEngine =
    "私たちのチームでは自社製エンジンを使用します。他社とはエンジン契約しません。<次へ>";
const char* kOwnRemark =
    "他チームへのエンジン供給が決まった場合、供給先より契約料が支払われます。<次へ>";
const char* kBoughtRemark =
    "今後、チームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>";

// Teams 0, 3 and 7 use their own engine and get the supply-fee remark. Teams 1 and 8 show a bought
// engine and the remark about later contracts.
INSTANTIATE_TEST_SUITE_P(
    NewGame, FirstSuppliersTest,
    ::testing::Values(
        SupplierCase{0, kOwnEngine, kOwnRemark}, SupplierCase{3, kOwnEngine, kOwnRemark},
        SupplierCase{7, kOwnEngine, kOwnRemark},
        SupplierCase{1, "今シーズンの私たちのエンジンはE1です。<次へ>", kBoughtRemark},
        SupplierCase{8, "今シーズンの私たちのエンジンはE8です。<次へ>", kBoughtRemark}));

} // namespace
} // namespace velora::test
