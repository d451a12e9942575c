// Steps 200 to 228 and 300 to 999: final rankings, the call, the sponsor and the regulations.
#include "SeasonWorld.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

using SeasonEnd = SeasonWorld;

// One final-ranking case: `ahead` drivers outscore driver 4, the player's first driver, and
// `ahead` teams outscore the player's team, so both rank ahead + 1.
struct RankingCase {
    int ahead; // rivals with more points
    const char* driverLine;
    const char* teamLine;
};

// Zero gives the champion line. Cases 1 and 3 (ranks 2 and 4) share one wording, and cases 4 and 7
// (ranks 5 and 8) share another, so each wording is checked at two ranks.
const RankingCase kRankings[] = {
    {0,
     "やりました！D4のポイントは10ポイントでドライバーズチャンピオンです！　すごいですね。来年も私たちのチームで頑張りましょうね！<次へ>",
     "やりました!T2のポイントは10ポイントででコンストラクターズチャンピオンです！　来年に向けての契約も楽しみですね！<次へ>"},
    {1,
     "D4のポイントは10ポイントで第2位でした。おめでとうございます！来年も期待できますよね！<次へ>",
     "T2のポイントは10ポイントで第2位でした。おめでとうございます！来年も期待できますよね！<次へ>"},
    {3,
     "D4のポイントは10ポイントで第4位でした。おめでとうございます！来年も期待できますよね！<次へ>",
     "T2のポイントは10ポイントで第4位でした。おめでとうございます！来年も期待できますよね！<次へ>"},
    {4, "D4のポイントは10ポイントで第5位でした。来年はもっと頑張りましょう！<次へ>",
     "T2のポイントは10ポイントで第5位でした。来年はもっと頑張りましょう！<次へ>"},
    {7, "D4のポイントは10ポイントで第8位でした。来年はもっと頑張りましょう！<次へ>",
     "T2のポイントは10ポイントで第8位でした。来年はもっと頑張りましょう！<次へ>"},
};

TEST_F(SeasonEnd, FinalRankingBandsOfDriverAndTeam) {
    // These are every team except the player's team 2. The first `ahead` of them get 30, 29 and so
    // on, so with ahead 3, teams 0, 1 and 3 hold 30, 29 and 28, and the player's 10 is fourth.
    const int rivalTeams[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    for (const RankingCase& c : kRankings) {
        SCOPED_TRACE(c.ahead);
        // Every driver and team is rewritten on each pass, so no points carry over from the
        // previous case. Drivers 10 up to 10 + ahead get 20 + i points, always above driver 4's
        // 10.
        for (int i = 0; i < kDrivers; ++i)
            game.driver(i).pointsHistory[0] =
                static_cast<int16_t>(i >= 10 && i < 10 + c.ahead ? 20 + i : 0);
        game.driver(4).pointsHistory[0] = 10;
        for (int i = 0; i < kTeams; ++i)
            game.team(i).pointsHistory[0] = 0;
        for (int k = 0; k < c.ahead; ++k)
            game.team(rivalTeams[k]).pointsHistory[0] = static_cast<int16_t>(30 - k);
        player().pointsHistory[0] = 10;

        press(Step::FirstDriverFinalRank);
        EXPECT_EQ(line(), c.driverLine);
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SecondDriverFinalRank));

        press(Step::TeamFinalRank);
        EXPECT_EQ(line(), c.teamLine);
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SetNextSeasonTarget));

        // From SetNextSeasonTarget, one press shows the target line and enables the record
        // buttons.
        pressOn();
        if (c.ahead == 0)
            EXPECT_EQ(line(), "来シーズンも連覇に向けて頑張っていきましょう！<次へ>");
        else // the nearest team ahead is the one with the fewest points among them
            EXPECT_EQ(line(), "来シーズンは、打倒、T" + numberText(rivalTeams[c.ahead - 1]) +
                                  "に向けて頑張っていきましょう！<次へ>");
        for (MainControl b : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                              main_screen::kDriverRecord, main_screen::kTeamRecord})
            EXPECT_TRUE(enabled(b)) << b;
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ContractsAhead));
    }
}

// Team 2's second driver is 5 and its test driver is 22. Only driver 0 (9 points) outscores driver
// 5 (3 points), so driver 5 is second. Driver 22 on 0 is behind both, and the other drivers also
// on 0 do not push it down: a tie does not count as ahead, so it is third.
TEST_F(SeasonEnd, TheSecondAndTestDriversAndTheLinesBetween) {
    game.state.season = 4;
    game.driver(5).pointsHistory[0] = 3;
    game.driver(22).pointsHistory[0] = 0;
    game.driver(0).pointsHistory[0] = 9;
    press(Step::ThankForSeason);
    EXPECT_EQ(line(), "4年目のシーズンお疲れ様でした。激しいバトルが繰り広げられましたね。<次へ>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::FirstDriverFinalRank));
    press(Step::SecondDriverFinalRank);
    EXPECT_EQ(
        line(),
        "D5のポイントは3ポイントで第2位でした。おめでとうございます！来年も期待できますよね！<次へ>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::TestDriverFinalRank));
    // There is no press() here: the second driver's step moves on to the test driver's step by
    // itself.
    pressOn();
    EXPECT_EQ(
        line(),
        "D22のポイントは0ポイントで第3位でした。おめでとうございます！来年も期待できますよね！<次へ>");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::IntroduceConstructorsRanking));

    // These are steps whose line does not depend on the game. plain[i] pairs with next[i] by
    // position, so both arrays must keep the same length and order.
    const std::pair<Step, const char*> plain[] = {
        {Step::IntroduceConstructorsRanking,
         "それではいよいよコンストラクターズランキングの発表です。<次へ>"},
        {Step::ContractsAhead, "それでは来シーズンの契約・・・<次へ>"},
        {Step::PhoneRings, "Ru.Ru.Ru.Ru.・・・<次へ>"},
        {Step::AnswerPhone, "あっ　電話のようです。ちょっと電話に出ますね。<次へ>"},
        {Step::SponsorWithdraws, "オーナー自ら直接交渉してみてください。お願いします<次へ>。"},
        {Step::StartOver, "オーナー！また一からやり直しましょう！お待ちしてます。"},
    };
    const Step next[] = {Step::TeamFinalRank,     Step::PhoneRings,       Step::AnswerPhone,
                         Step::AnswerSponsorCall, Step::PleadWithSponsor, Step::AskToQuit};
    for (size_t i = 0; i < std::size(plain); ++i) {
        press(plain[i].first);
        EXPECT_EQ(line(), plain[i].second);
        EXPECT_EQ(step(), next[i]);
    }
}

// The second queued draw, 0.5, sets the level that a reset kind goes to.
struct RegulationCase {
    float rule; // the first draw picks the rule
    const char* line;
    bool engines, tyres, chassis;
};

// Draws 0.05, 0.15 and 0.25 each reset a different kind; 0.35 and 0.95 both leave the regulations
// as they are.
const RegulationCase kRegulations[] = {
    {0.05f,
     "残念なお知らせです。レギュレーション変更のためエンジン全面見直しをすることになってしまいました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
     true, false, false},
    {0.15f,
     "残念なお知らせです。レギュレーション変更のためタイヤの全面見直しをせざるを得なくなりました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
     false, true, false},
    {0.25f,
     "残念なお知らせです。レギュレーション変更のためシャーシの見直しを余儀なくされました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
     false, false, true},
    {0.35f, "よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>", false, false,
     false},
    {0.95f, "よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>", false, false,
     false},
};

TEST_F(SeasonEnd, RegulationDrawResetsOneKindToOneLevel) {
    for (const RegulationCase& c : kRegulations) {
        SCOPED_TRACE(c.rule);
        // Each entry starts at its own value below the reset level, so any entry the draw touches
        // shows up and can be told from the others.
        for (int e = 0; e < kEngineEntries; ++e)
            game.tables.engines[e].devFactor = 0.97 + e * 0.001;
        for (int y = 0; y < kTyreEntries; ++y)
            game.tables.tyres[y].devFactor = 0.98 + y * 0.001;
        for (int t = 0; t < kTeamEntries; ++t)
            game.tables.teams[t].chassisFactor = 0.99 + t * 0.001;
        game.state.money = 0; // exactly 0 is not in debt
        game.random.queueDraws({c.rule, 0.5f});
        press(Step::AnswerSponsorCall);
        EXPECT_EQ(line(), c.line);
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ContractsIntro));
        // The second draw, 0.5, gives 1 + 0.5 / 100 = 1.005.
        const double level = 1.0 + 0.5 / 100;
        for (int e = 0; e < kEngineEntries; ++e) // makers no team uses are reset too
            EXPECT_EQ(game.tables.engines[e].devFactor,
                      c.engines && e < kEngines ? level : 0.97 + e * 0.001)
                << e;
        for (int y = 0; y < kTyreEntries; ++y)
            EXPECT_EQ(game.tables.tyres[y].devFactor,
                      c.tyres && y < kTyres ? level : 0.98 + y * 0.001)
                << y;
        // Only the first kTeams chassis entries take the level; the rest keep their starting
        // values.
        for (int t = 0; t < kTeamEntries; ++t)
            EXPECT_EQ(game.tables.teams[t].chassisFactor,
                      c.chassis && t < kTeams ? level : 0.99 + t * 0.001)
                << t;
    }
}

// Money below 0 turns the sponsor call into a withdrawal. Draws 0.0 and 0.15 both bring agreement,
// while the refusal test uses 0.25. Money is set again on each pass because the game carries over.
TEST_F(SeasonEnd, TheSponsorAgreesOneTimeInFiveAndTheBalanceStays) {
    for (float draw : {0.0f, 0.15f}) {
        SCOPED_TRACE(draw);
        game.state.money = -40;
        press(Step::AnswerSponsorCall);
        EXPECT_EQ(
            line(),
            "大変です！スポンサーより採算が合わないので来シーズンの出資を取り止めたいとのお電話です！<次へ>");
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SponsorWithdraws));
        // This press shows the plea. The draw is queued only after it, just before the press that
        // decides.
        pressOn();
        game.random.queueDraws({draw});
        pressOn();
        EXPECT_EQ(line(), "やりました！もう１シーズン様子を見てくださるとのことですね。<次へ>");
        EXPECT_EQ(said(main_screen::kFirstDriverSpeech), "よっし！チーフ見ててください。");
        EXPECT_EQ(said(main_screen::kSecondDriverSpeech), "来シーズンで挽回するぞ！");
        EXPECT_EQ(said(main_screen::kTestDriverSpeech), "俺がチームを引っ張るようになってやる。");
        // Agreement leaves the debt as it was.
        EXPECT_EQ(game.state.money, -40);
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ContractsIntro));
    }
}

// There are four refusals in all: the first, then one for each of three retries. After each No,
// the line names the retries left, and sponsorRetries then holds one fewer. With 0 left it stays 0
// and the farewell follows.
TEST_F(SeasonEnd, ThreeMoreTriesThenFarewell) {
    game.state.money = -1;
    game.mainVars.sponsorRetries = 3;
    press(Step::AnswerSponsorCall);
    for (int left : {3, 2, 1, 0}) {
        SCOPED_TRACE(left);
        ASSERT_EQ(game.state.dialogueStep, stepNumber(Step::SponsorWithdraws));
        pressOn();
        game.random.queueDraws({0.25f}); // r = 2: refused
        pressOn();
        EXPECT_EQ(line(), "そうですか・・・。やはりだめですか・・・。<次へ>");
        EXPECT_EQ(said(main_screen::kFirstDriverSpeech), "まじかよ！");
        EXPECT_EQ(said(main_screen::kSecondDriverSpeech), "・・・・。");
        EXPECT_EQ(said(main_screen::kTestDriverSpeech), "またチーム探しか・・・。");
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::StartOver));
        pressOn();
        // This is No to the end question, asked on the press after StartOver.
        host.answers = {false};
        pressOn();
        EXPECT_EQ(host.questions.back(), "それでは終了いたします。お疲れ様でした。");
        if (left > 0) {
            EXPECT_EQ(line(), "あと" + numberText(left) +
                                  "回はスポンサーにお願いしてみてもいいかもしれませんね。");
        }
        EXPECT_EQ(game.mainVars.sponsorRetries, left > 0 ? left - 1 : 0);
    }
    EXPECT_EQ(line(), "今度こそ本当にさようなら。ありがとうございました。");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::Farewell));
    // The farewell line alone does not end the game; the next press does.
    EXPECT_FALSE(host.ended);
    pressOn();
    EXPECT_TRUE(host.ended);
}

// Yes at the first end question ends the game at once and uses no retry, so sponsorRetries keeps
// its starting 3.
TEST_F(SeasonEnd, YesToTheEndQuestionEndsTheGame) {
    host.answers = {true};
    press(Step::AskToQuit);
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(game.mainVars.sponsorRetries, 3);
}

} // namespace
} // namespace velora::test
