// A whole winter: from the last race's report to the next season's opening, press by press.
#include "SeasonWorld.h"
#include "presentation/screens/MainScreenControls.h"

#include <vector>

namespace velora::test {
namespace {

// visited holds the step before each press. lines holds every text written to the secretary's
// speech, so a line that a later press overwrites is still seen.
struct WholeWinter : SeasonWorld {
    std::vector<Step> visited;
    std::vector<std::string> lines;

    WholeWinter() {
        // The observer is added before any press and keeps only text changes of the secretary's
        // speech box.
        game.screens.main.addObserver(
            [this](const ScreenModel& s, const std::string& c, Change ch) {
                if (c == main_screen::kSecretarySpeech.id && ch == Change::Text)
                    lines.push_back(s.text(c));
            });
    }

    // Presses confirm until the season opening or the end of the game.
    void playUntilOpening() {
        // The guard of 100 presses stops a run that never reaches OpenSeason, and the loop also
        // stops once the host has ended the game. OpenSeason itself is neither pressed nor
        // recorded.
        for (int guard = 0; guard < 100 && step() != Step::OpenSeason && !host.ended; ++guard) {
            visited.push_back(step());
            pressOn();
        }
        // steps.strayMoves() must report nothing over the whole run.
        EXPECT_EQ(game.steps.strayMoves(), std::vector<std::string>{});
    }
    bool saw(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Player team 2 has 30 points and only team 6 (45) has more, so the team is second and the target
// is T6. Money 50 keeps the sponsor call from turning into a withdrawal.
TEST_F(WholeWinter, FromTheLastRaceToTheNextOpening) {
    game.state.round = 17;
    game.state.money = 50;
    player().pointsHistory[0] = 30;
    game.driver(4).pointsHistory[0] = 18;
    game.team(6).pointsHistory[0] = 45;
    game.state.dialogueStep = stepNumber(Step::ShowOurPoints);
    game.mainVars.testDriverCursor = 2;    // the team's own test driver again
    // 0.5 is the reset level a regulation change would use.
    game.random.queueDraws({0.95f, 0.5f}); // the regulations stay
    host.answers = {true, true, true};     // test driver, engine, tyre
    playUntilOpening();

    // The steps run in order from the last race's points to the opening. No withdrawal or plea
    // steps appear because money is not below 0.
    const std::vector<Step> expectedSteps = {Step::ShowOurPoints,
                                             Step::ThankForSeason,
                                             Step::FirstDriverFinalRank,
                                             Step::SecondDriverFinalRank,
                                             Step::TestDriverFinalRank,
                                             Step::IntroduceConstructorsRanking,
                                             Step::TeamFinalRank,
                                             Step::SetNextSeasonTarget,
                                             Step::ContractsAhead,
                                             Step::PhoneRings,
                                             Step::AnswerPhone,
                                             Step::AnswerSponsorCall,
                                             Step::ContractsIntro,
                                             Step::AskDriversOpinion,
                                             Step::TalkWithFirstDriver,
                                             Step::TalkWithSecondDriver,
                                             Step::TalkWithTestDriver,
                                             Step::DriverContractsIntro,
                                             Step::OpenDriverMoves,
                                             Step::AwaitOffers,
                                             Step::CollectOffers,
                                             Step::OfferTestSeat,
                                             Step::SignTestDriver,
                                             Step::EngineContractIntro,
                                             Step::ChooseEngine,
                                             Step::SignEngine,
                                             Step::TyreContractIntro,
                                             Step::ChooseTyre,
                                             Step::SignTyre,
                                             Step::SettleRivalSuppliers};
    EXPECT_EQ(visited, expectedSteps);
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::OpenSeason));
    EXPECT_FALSE(host.ended);
    // Whoever the shuffle left in the test seat is signed again.
    const std::vector<std::string> questions = {
        "テストドライバー契約は、" + game.driver(22).name + "とでよろしいですか？",
        "エンジンは、E2でよろしいですか？", "タイヤは、Y2でよろしいですか？"};
    // Team 2 keeps E2, its engine history, and Y2, its tyre maker. The three Yes answers are used
    // in this order.
    EXPECT_EQ(host.questions, questions);
    EXPECT_TRUE(saw("それでは私たち、T2の今シーズンの結果を見てみましょう。<次へ>"));
    EXPECT_TRUE(saw("よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>"));
    EXPECT_TRUE(saw(
        "T2のポイントは30ポイントで第2位でした。おめでとうございます！来年も期待できますよね！<次へ>"));
    EXPECT_TRUE(saw("来シーズンは、打倒、T6に向けて頑張っていきましょう！<次へ>"));
    EXPECT_EQ(lines.back(), "ライバルチームに負けていられないですね。<次へ>");
    // Nine waits of 2000 ms, as many as the fixture's teams other than the player's.
    EXPECT_EQ(host.waits, std::vector<long>(9, 2000)) << "only the rivals' supplier lines pause";
    EXPECT_TRUE(enabled(main_screen::kConfirm));
}

// Money is −1 with the default three retries. Every queued draw refuses, each No sends the game
// back to plead, and after the fourth refusal the farewell press ends the game.
TEST_F(WholeWinter, ADebtEndsTheGameWhenTheSponsorNeverAgrees) {
    game.state.round = 17;
    game.state.money = -1;
    game.state.dialogueStep = stepNumber(Step::ShowOurPoints);
    // Four refusals, and No to each end question until the farewell.
    game.random.queueDraws({0.5f, 0.9f, 0.3f, 0.25f});
    host.answers = {false, false, false, false};
    playUntilOpening();
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(visited.back(), Step::Farewell);
    // There are four pleas: the first plus one per retry. The debt is never changed.
    EXPECT_EQ(std::count(visited.begin(), visited.end(), Step::PleadWithSponsor), 4);
    EXPECT_EQ(host.questions,
              std::vector<std::string>(4, "それでは終了いたします。お疲れ様でした。"));
    EXPECT_EQ(game.state.money, -1);
}

} // namespace
} // namespace velora::test
