// A new game on the opening world, for every team the player may buy: the whole
// path runs, the prices and fees add up, and every team ends with three drivers.
#include "FakeHost.h"
#include "engine/team/Prices.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/StartUp.h"

#include <gtest/gtest.h>

#include <set>

namespace velora::test {
namespace {

class OpeningWorldNewGame : public ::testing::TestWithParam<int> {
protected:
    FakeHost host;
    // Members are built in declaration order, so host already exists when game is constructed with
    // it.
    Game game{host};

    // This returns whether the confirm click was accepted, which pressUntil asserts on each press.
    bool press() { return game.click(main_screen::kConfirm); }
    void pressUntil(Step target) {
        // The guard of 100 presses stops a dialogue that never reaches the target from looping
        // forever.
        for (int guard = 0; guard < 100 && game.state.dialogueStep != stepNumber(target); ++guard)
            ASSERT_TRUE(press());
        // A fatal assertion here ends only this helper, not the calling test. The check still
        // records the failure when the guard runs out.
        ASSERT_EQ(game.state.dialogueStep, stepNumber(target));
    }
    // Moves a ">>" picker until the candidate is free (the pickers wrap, so one is found).
    int firstFree(MainControl button, int16_t MainScreenVars::*cursor, int offset) {
        // The helper clicks first and checks afterwards, so the candidate shown before the first
        // click is never taken. It tries at most 30 times.
        for (int i = 0; i < 30; ++i) {
            EXPECT_TRUE(game.click(button));
            // The candidate is the cursor plus an offset. The test picker passes kRaceDrivers,
            // because its cursor counts from the first test driver.
            int d = game.mainVars.*cursor + offset;
            if (game.mainVars.contracted[d] == 0)
                return d;
        }
        ADD_FAILURE() << "nobody free behind " << button;
        // It returns -1 after the failure is recorded, so the caller still gets a value.
        return -1;
    }
};

TEST_P(OpeningWorldNewGame, BuysTheTeamSignsThreeDriversAndReachesTheCircuit) {
    const int team = GetParam();
    startUp(game, "/velora");
    pressUntil(Step::BuyTeam);
    // Team + 1 clicks are made, with the first click landing on team 0.
    for (int i = 0; i <= team; ++i)
        ASSERT_TRUE(game.click(main_screen::kTeamNext));
    // The price is read before the purchase, for the money check after all three signings.
    const int price = teamPrice(game, team);
    host.answers.push_back(true);
    press();
    pressUntil(Step::NegotiateFirstSeat);

    const int first =
        firstFree(main_screen::kFirstDriverNext, &MainScreenVars::firstDriverCursor, 0);
    host.answers.push_back(true);
    press();
    // If the first driver was not signed, the secretary's line is printed to show why.
    ASSERT_EQ(game.state.dialogueStep, stepNumber(Step::OpenSecondSeat))
        << game.screens.main.text(main_screen::kSecretarySpeech);
    press();
    const int second =
        firstFree(main_screen::kSecondDriverNext, &MainScreenVars::secondDriverCursor, 0);
    host.answers.push_back(true);
    press();
    ASSERT_EQ(game.state.dialogueStep, stepNumber(Step::RivalsSignRest));
    pressUntil(Step::NegotiateTestSeat);
    const int test =
        firstFree(main_screen::kTestDriverNext, &MainScreenVars::testDriverCursor, kRaceDrivers);
    host.answers.push_back(true);
    press();
    ASSERT_EQ(game.state.dialogueStep, stepNumber(Step::RivalTestSigningsNext));
    const int fees = contractFee(game, first) + contractFee(game, second) + contractFee(game, test);
    // A new game starts with 300, and the purchase and the three fees come off it.
    EXPECT_EQ(game.state.money, 300 - price - fees);

    pressUntil(Step::ShowEngine);
    press();
    // Only teams 0, 3 and 7 start with their own engine.
    const bool ownEngine = team == 0 || team == 3 || team == 7;
    // rfind with a start position of 0 tests whether the line begins with the own-engine wording.
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech)
                      .rfind("私たちのチームでは自社製エンジン", 0) == 0,
              ownEngine);
    host.answers.push_back(false); // no save
    pressUntil(Step::GoToFirstCircuit);
    host.answers.push_back(true);
    press();
    EXPECT_EQ(game.screens.main.text(main_screen::kSecretarySpeech),
              "それではサーキットへ移動いたします。<次へ>");

    std::set<int> seated;
    for (int t = 0; t < kTeams; ++t)
        for (int d :
             {game.team(t).firstDriver, game.team(t).secondDriver, game.team(t).testDriver}) {
            EXPECT_EQ(game.driver(d).teamHistory[0], t) << "driver " << d;
            seated.insert(d);
        }
    // Thirty distinct drivers across all seats show that no driver sits in two places.
    EXPECT_EQ(seated.size(), 30u);
    EXPECT_EQ(game.team(team).firstDriver, first);
    EXPECT_EQ(game.team(team).secondDriver, second);
    EXPECT_EQ(game.team(team).testDriver, test);
}

// The test runs once for each team index, from 0 up to kTeams - 1.
INSTANTIATE_TEST_SUITE_P(EveryTeam, OpeningWorldNewGame, ::testing::Range(0, kTeams));

} // namespace
} // namespace velora::test
