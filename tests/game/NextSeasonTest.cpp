// Steps 232 to 265: opinions, the test-driver signing, engine and tyre supply, the rivals' suppliers.
#include "SeasonWorld.h"

#include "engine/team/Prices.h"
#include "presentation/screens/MainScreenControls.h"

#include <utility>

namespace velora::test {
namespace {

using NextSeason = SeasonWorld;

TEST_F(NextSeason, TheSecretaryLeadsThroughTheTalks) {
    player().pointsHistory[0] = 0; // every driver in case none, good form
    // Each pair is the step the dialogue must be on before a press and the secretary line that
    // press shows. Asserting the step first stops the walk at the first skipped or repeated step,
    // instead of misreporting every later line.
    const std::pair<Step, std::string> lines[] = {
        {Step::ContractsIntro, "それでは来シーズンの契約に入りましょう。<次へ>"},
        {Step::AskDriversOpinion,
         "まずは私たちのドライバー達に前シーズンを通した意見を聞いてみましょう。<次へ>"},
        {Step::TalkWithFirstDriver, "D4と話し合いを行いました。<次へ>"},
        {Step::TalkWithSecondDriver, "D5と話し合いを行いました。<次へ>"},
        {Step::TalkWithTestDriver, "D22と話し合いを行いました。<次へ>"},
        {Step::DriverContractsIntro, "それではドライバーとの契約に入ります。<次へ>"},
        {Step::OpenDriverMoves,
         "放出や新規契約が出来るのはテストドライバーのみとなっておりますので、放出したいドライバーはテストドライバーの位置に移動させてください。<次へ>"},
    };
    // The dialogue is placed directly at the contracts introduction, so the steps before it play
    // no part in this test.
    game.state.dialogueStep = stepNumber(Step::ContractsIntro);
    for (const auto& [at, text] : lines) {
        ASSERT_EQ(step(), at);
        pressOn();
        EXPECT_EQ(line(), text) << at;
    }
    // After the talks, each driver's panel still holds what he said. Both race drivers give the
    // same leave line and the test driver gives his own variant.
    EXPECT_EQ(said(main_screen::kFirstDriverSpeech),
              "僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。");
    EXPECT_EQ(said(main_screen::kSecondDriverSpeech),
              "僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。");
    EXPECT_EQ(said(main_screen::kTestDriverSpeech),
              "僕の実力にチームが無視しているとしか思えない。僕はこのチームを出たいね。");
    // When the moves open, the driver detail and swap buttons are usable while the season browsing
    // and record buttons stay off.
    for (MainControl c : {main_screen::kFirstDriverCondition, main_screen::kFirstDriverCareer,
                          main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
                          main_screen::kTestDriverCondition, main_screen::kTestDriverCareer,
                          main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap})
        EXPECT_TRUE(enabled(c)) << c << " when the moves open";
    for (MainControl c : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                          main_screen::kDriverRecord, main_screen::kTeamRecord})
        EXPECT_FALSE(enabled(c)) << c << " when the moves open";

    // Moving on to waiting for offers closes both swap buttons but keeps the detail buttons
    // usable.
    pressOn();
    EXPECT_EQ(line(), "まずは他チームのドライバーからのオファーを待ちましょう。<次へ>");
    EXPECT_FALSE(enabled(main_screen::kFirstDriverSwap));
    EXPECT_FALSE(enabled(main_screen::kSecondDriverSwap));
    EXPECT_TRUE(enabled(main_screen::kFirstDriverCondition));

    // Twenty fixed draws are queued for the offer shuffle, so its outcome does not depend on the
    // random source. With these values the test driver at entry 22 ends up flagged as contracted
    // and asks for another season.
    game.random.queueDraws({.05f, .05f, .15f, .15f, .25f, .25f, .35f, .35f, .45f, .45f,
                            .55f, .55f, .65f, .65f, .75f, .75f, .85f, .85f, .95f, .95f});
    pressOn(); // CollectOffers: nobody moves
    EXPECT_EQ(said(main_screen::kTestDriverSpeech),
              "もう１シーズンチャンスをくれないか。活躍してみせるよ。");
    EXPECT_EQ(game.mainVars.contracted[22], 1);
    // CollectOffers moves straight on to offering the test seat.
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::OfferTestSeat));
    pressOn();
    EXPECT_EQ(
        line(),
        "獲得されたいテストドライバーが別にいましたら、選択して「契約」を押していただけば契約金次第で獲得できます。<選択>");
    // At SignTestDriver both test-driver pickers are enabled, so another candidate can be browsed
    // before pressing the contract button.
    EXPECT_TRUE(enabled(main_screen::kTestDriverPrevious));
    EXPECT_TRUE(enabled(main_screen::kTestDriverNext));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SignTestDriver));
}

// The condition and career buttons of the three panels, and the test-driver pickers.
const MainControl kLockedAfterSigning[] = {
    main_screen::kFirstDriverCondition,  main_screen::kFirstDriverCareer,
    main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
    main_screen::kTestDriverCondition,   main_screen::kTestDriverCareer,
    main_screen::kTestDriverPrevious,    main_screen::kTestDriverNext};

// One signing scenario. The cursor picks entry 20 + cursor, the flag says whether that entry was
// already marked contracted, and the expected charge is a multiple of the fee read before signing.
struct SigningCase {
    const char* what;
    int cursor;                            // candidate = 20 + cursor
    bool flagged;                          // offered himself in the shuffle
    int feeTimes;                          // contract fees charged
    std::array<std::string, 2> namesAfter; // entries 22 (the test seat) and the candidate's
};

// Cursor 2 is entry 22, the team's own test seat, so its names do not change. Cursors 5 and 7 move
// D25 or D27 into entry 22 and D22 into the candidate's entry. In these rows a flagged candidate
// is charged the fee once and an unflagged one twice.
const SigningCase kSignings[] = {
    {"own test driver again, flagged", 2, true, 1, {"D22", "D22"}},
    {"own test driver again, not flagged", 2, false, 2, {"D22", "D22"}},
    {"another team's test driver, not flagged", 5, false, 2, {"D25", "D22"}},
    {"another team's test driver, flagged", 7, true, 1, {"D27", "D22"}},
};

TEST_F(NextSeason, SigningATestDriver) {
    for (const SigningCase& c : kSignings) {
        SCOPED_TRACE(c.what);
        // Each case exchanges records between entry 22 and its candidate, so names, numbers and
        // teams are rebuilt. Setting teamHistory[0] = i - 20 makes entry 20 + c belong to team c,
        // which the team check after signing relies on.
        for (int i = 20; i < 30; ++i) { // a fresh pool each time
            game.driver(i).name = "D" + numberText(i);
            game.driver(i).driverNo = static_cast<int16_t>(i);
            game.driver(i).teamHistory[0] = static_cast<int16_t>(i - 20);
        }
        const int candidate = 20 + c.cursor;
        // Only the candidate's flag is set, so the flag seen after signing comes from the signing
        // itself.
        game.mainVars.contracted.fill(0);
        game.mainVars.contracted[candidate] = c.flagged ? 1 : 0;
        game.mainVars.testDriverCursor = static_cast<int16_t>(c.cursor);
        game.state.money = 500;
        // The fee is read before the press, so the money checks compare against the price the
        // candidate had when chosen.
        const int fee = contractFee(game, candidate);
        // The locked buttons are enabled and the test-driver speech is filled first, so the No
        // answer leaving them and the Yes answer clearing them can both be seen.
        for (MainControl b : kLockedAfterSigning)
            game.screens.main.setEnabled(b, true);
        game.screens.main.setText(main_screen::kTestDriverSpeech, "話");

        // Declining keeps the dialogue on SignTestDriver with money, names and buttons as they
        // were, and the secretary asks for a choice again.
        host.answers = {false};
        press(Step::SignTestDriver);
        EXPECT_EQ(host.questions.back(),
                  "テストドライバー契約は、D" + numberText(candidate) + "とでよろしいですか？");
        EXPECT_EQ(line(), "テストドライバーを選択してください。<選択>");
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SignTestDriver));
        EXPECT_EQ(game.state.money, 500);
        EXPECT_EQ(game.driver(22).name, "D22");
        for (MainControl b : kLockedAfterSigning)
            EXPECT_TRUE(enabled(b)) << b << " after No";

        // This press reads Yes. Money drops by the fee times feeTimes, for example 500 - 2 × fee
        // for an unflagged candidate, and the money label shows the same figure.
        host.answers = {true};
        pressOn();
        EXPECT_EQ(line(), "おめでとうございます！　テストドライバーとしてD" +
                              numberText(candidate) + "と契約いたしました。<次へ>");
        EXPECT_EQ(game.state.money, 500 - c.feeTimes * fee);
        EXPECT_EQ(said(main_screen::kMoney), numberText(500 - c.feeTimes * fee) + " i");
        EXPECT_EQ(game.driver(22).name, c.namesAfter[0]);
        EXPECT_EQ(game.driver(candidate).name, c.namesAfter[1]);
        // Team history stays with the entry, not the moved record. For cursor 5, entry 22 holds
        // D25 but still team 2, and entry 25 holds D22 with team 5.
        EXPECT_EQ(game.driver(22).teamHistory[0], 2) << "the test seat stays with the team";
        EXPECT_EQ(game.driver(candidate).teamHistory[0], c.cursor)
            << "the former test driver joins that team";
        // The seat index does not change; the chosen record moves into entry 22.
        EXPECT_EQ(player().testDriver, 22);
        EXPECT_EQ(game.mainVars.contracted[candidate], 1);
        for (MainControl b : kLockedAfterSigning)
            EXPECT_FALSE(enabled(b)) << b;
        EXPECT_EQ(said(main_screen::kTestDriverSpeech), "");
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::EngineContractIntro));
    }
}

// A deep debt stops at the 16-bit bound instead of wrapping round to a fortune.
TEST_F(NextSeason, ChargesStopAtTheLowestBalance) {
    // Cursor 5 signs entry 25 from a balance 68 above the int16 minimum of -32768.
    game.mainVars.testDriverCursor = 5;
    game.state.money = -32700;
    // A fee above 34, charged twice as the unflagged rows above are, would reach at least -32700 -
    // 70 = -32770. Only a stop at the bound can then leave exactly -32768.
    ASSERT_GT(contractFee(game, 25), 34);
    host.answers = {true};
    press(Step::SignTestDriver);
    EXPECT_EQ(game.state.money, -32768);
    EXPECT_EQ(said(main_screen::kMoney), "-32768 i");
}

// For each team building its own engine (here maker = team + 1), the engine step takes the maker
// from engineHistory[1], charges its supply price and skips the picker.
TEST_F(NextSeason, OwnEngineTeamsPayForTheirDevelopment) {
    for (auto [team, maker] : {std::pair{0, 1}, std::pair{3, 4}, std::pair{7, 8}}) {
        SCOPED_TRACE(team);
        game.state.playerTeam = static_cast<int16_t>(team);
        game.team(team).engineHistory[1] = maker;
        game.tables.engines[maker].devFactor = 0.995;
        game.state.money = 300;
        // The price is computed with the devFactor just set, before the press, so it matches what
        // the step charges.
        const int16_t price = engineSupplyPrice(game, maker);
        // The forward button is switched off first, so its staying off shows the step does not
        // open the picker for these teams.
        game.screens.main.setEnabled(main_screen::kEngineNext, false);
        press(Step::ChooseEngine);
        EXPECT_EQ(said(main_screen::kEngineHeader), "E" + numberText(maker));
        EXPECT_EQ(line(),
                  "自社製エンジンの開発を続けるために" + numberText(price) + "i必要となります。");
        EXPECT_EQ(game.state.money, 300 - price);
        EXPECT_EQ(said(main_screen::kMoney), numberText(300 - price) + " i");
        EXPECT_EQ(game.mainVars.engineCursor, maker);
        EXPECT_FALSE(enabled(main_screen::kEngineNext));
        // The dialogue skips SignEngine and goes straight to the tyre introduction.
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::TyreContractIntro));
    }
}

TEST_F(NextSeason, OtherTeamsChooseEngineAndTyre) {
    // With maker 6 recorded in both history slots, the engine picker opens on 6.
    player().engineHistory[1] = 6;
    player().engineHistory[0] = 6;
    game.screens.main.setEnabled(main_screen::kEngineNext, false);
    press(Step::EngineContractIntro);
    EXPECT_EQ(line(), "次にエンジンメーカーとの供給契約です。<次へ>");
    pressOn();
    EXPECT_EQ(
        line(),
        "「>>」で契約されたいエンジンメーカーを選択して「確認」ボタンを押してください。<選択>");
    EXPECT_EQ(game.mainVars.engineCursor, 6);
    EXPECT_TRUE(enabled(main_screen::kEngineNext));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SignEngine));

    // The picker has made maker 9 the team's engine.
    game.mainVars.engineCursor = 9;
    // The picker writes engineHistory[0] directly, as SupplierPickersWriteThePlayersTeamAtOnce
    // shows, so both the cursor and the history are set to 9.
    player().engineHistory[0] = 9;
    // No leaves the step on SignEngine and charges nothing, so the balance stays at 100.
    host.answers = {false};
    pressOn();
    EXPECT_EQ(host.questions.back(), "エンジンは、E9でよろしいですか？");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SignEngine));
    EXPECT_EQ(game.state.money, 100);
    EXPECT_TRUE(enabled(main_screen::kEngineNext));
    host.answers = {true};
    pressOn();
    EXPECT_EQ(line(), "おめでとうございます。E9との契約、うまくいきましたね。");
    EXPECT_EQ(said(main_screen::kEngineHeader), "E9");
    EXPECT_EQ(game.state.money, 100 - engineSupplyPrice(game, 9));
    EXPECT_FALSE(enabled(main_screen::kEngineNext));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::TyreContractIntro));

    pressOn();
    EXPECT_EQ(line(), "次にタイヤメーカーとの供給契約です。<次へ>");
    // The tyre picker opens on the team's current tyre maker, which is set here between the
    // introduction and the picker step.
    player().tyreMaker = 1;
    pressOn();
    EXPECT_EQ(line(),
              "「>>」で契約されたいタイヤメーカーを選択して「確認」ボタンを押してください。<選択>");
    EXPECT_EQ(game.mainVars.tyreCursor, 1);
    EXPECT_TRUE(enabled(main_screen::kTyreNext));
    game.mainVars.tyreCursor = 3;
    player().tyreMaker = 3;
    const int16_t before = game.state.money;
    // Two answers are queued. The first press is declined and stays on SignTyre; the second is
    // accepted and charges the tyre price.
    host.answers = {false, true};
    pressOn();
    EXPECT_EQ(host.questions.back(), "タイヤは、Y3でよろしいですか？");
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SignTyre));
    pressOn();
    EXPECT_EQ(said(main_screen::kTyreHeader), "Y3");
    EXPECT_EQ(game.state.money, before - tyreSupplyPrice(game, 3));
    EXPECT_FALSE(enabled(main_screen::kTyreNext));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::SettleRivalSuppliers));
}

// Team 2 gets no announcement. Team 7 is announced as developing its own engine and ends on engine
// 8.
TEST_F(NextSeason, RivalsChangeSuppliersByLastSeasonsPoints) {
    const int16_t lastSeason[] = {80, 50, 0, 25, 49, 100, 10, 30, 60, 0};
    for (int i = 0; i < kTeams; ++i)
        game.team(i).pointsHistory[1] = lastSeason[i];
    game.team(0).engineHistory[0] = 5; // the builders always return to their own engines
    // Engines: team 4 (49) draws 4 + 0, team 6 (10) draws 6 + 5, team 9 (0) draws 0 + 0.
    // Tyres: teams 6 and 9 (under 20) draw 3 and 1.
    game.random.queueDraws({.45f, .05f, .65f, .55f, .05f, .05f, .35f, .55f});
    size_t checked = 0;
    // Each of the nine waits runs a check inside the wait, so the confirm button being off and its
    // lamp yellow are seen while the announcements run, not only afterwards.
    for (size_t w = 0; w < 9; ++w)
        host.duringWait[w] = [&] {
            EXPECT_FALSE(enabled(main_screen::kConfirm));
            EXPECT_EQ(game.screens.main.get(main_screen::kConfirmLamp).backColor, kYellow);
            ++checked;
        };
    std::vector<std::string> announced;
    // Every text the secretary speech takes is recorded, so the order of the announcements is
    // checked and not just the last one.
    game.screens.main.addObserver(
        [&](const ScreenModel& s, const std::string& control, Change change) {
            if (control == main_screen::kSecretarySpeech.id && change == Change::Text)
                announced.push_back(s.text(control));
        });
    press(Step::SettleRivalSuppliers);

    // Team 6 ends on engine 11 = 6 + 5 and team 9 on 0 + 0, as the draws give; tyres change only
    // for teams 6 and 9.
    const int engines[] = {1, 1, 2, 4, 4, 5, 11, 8, 8, 0};
    const int tyres[] = {0, 1, 2, 3, 0, 1, 3, 3, 0, 1};
    for (int i = 0; i < kTeams; ++i) {
        EXPECT_EQ(game.engineOf(i), engines[i]) << "team " << i;
        EXPECT_EQ(game.tyreOf(i), tyres[i]) << "team " << i;
    }
    const std::vector<std::string> expected = {
        "T0は、エンジン供給メーカーとしてE1と、、タイヤ供給メーカーとしてY0と、契約しました。",
        "T1は、エンジン供給メーカーとしてE1と、、タイヤ供給メーカーとしてY1と、契約しました。",
        "T3は、エンジン供給メーカーとしてE4と、、タイヤ供給メーカーとしてY3と、契約しました。",
        "T4は、エンジン供給メーカーとしてE4と、、タイヤ供給メーカーとしてY0と、契約しました。",
        "T5は、エンジン供給メーカーとしてE5と、、タイヤ供給メーカーとしてY1と、契約しました。",
        "T6は、エンジン供給メーカーとしてE11と、、タイヤ供給メーカーとしてY3と、契約しました。",
        "T7は自社製エンジンの開発を続けています。タイヤ供給メーカーとしてY3と、契約しました。",
        "T8は、エンジン供給メーカーとしてE8と、、タイヤ供給メーカーとしてY0と、契約しました。",
        "T9は、エンジン供給メーカーとしてE0と、、タイヤ供給メーカーとしてY1と、契約しました。",
        "ライバルチームに負けていられないですね。<次へ>",
    };
    EXPECT_EQ(announced, expected);
    // There are ten texts but only nine waits of 2000, one per team announcement; the closing line
    // comes without a wait.
    EXPECT_EQ(host.waits, std::vector<long>(9, 2000));
    EXPECT_EQ(checked, 9u);
    EXPECT_TRUE(enabled(main_screen::kConfirm));
    EXPECT_EQ(game.screens.main.get(main_screen::kConfirmLamp).backColor, kWhite);
    EXPECT_EQ(game.state.money, 100) << "a team buying its engines receives no supply fee";
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::OpenSeason));
}

TEST_F(NextSeason, AnEngineBuilderIsPaidByEveryRivalOnItsEngine) {
    // Team 7, the player's, builds maker 8.
    game.state.playerTeam = 7;
    game.team(7).engineHistory[0] = 8;
    game.tables.engines[8].devFactor = 0.99;
    for (int i = 0; i < kTeams; ++i)
        game.team(i).pointsHistory[1] = 60; // everyone keeps engine and tyre
    game.team(5).engineHistory[0] = 8;      // with team 8's own choice of maker 8, three rivals pay
    game.team(9).engineHistory[0] = 8;
    game.state.money = 10;
    press(Step::SettleRivalSuppliers);
    // Teams 5, 8 and 9 are on maker 8, so the balance grows by three supply prices: 10 + 3 ×
    // price.
    EXPECT_EQ(game.state.money, 10 + 3 * engineSupplyPrice(game, 8));
    EXPECT_EQ(said(main_screen::kMoney), numberText(10 + 3 * engineSupplyPrice(game, 8)) + " i");
    // The payments add no waits; there is still one per rival.
    EXPECT_EQ(host.waits.size(), 9u);
}

} // namespace
} // namespace velora::test
