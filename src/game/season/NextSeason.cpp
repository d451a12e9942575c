// Steps 232 to 265: next season's contracts.
#include "season/Steps.h"

#include "Game.h"
#include "data/Basic.h"
#include "data/OwnEngines.h"
#include "management/MainScreen.h"
#include "management/Prices.h"
#include "management/Remarks.h"
#include "management/SeasonRollover.h"
#include "management/Standings.h"
#include "screens/MainScreenControls.h"
#include "season/ButtonSets.h"
#include "season/StepEnding.h"

#include <initializer_list>

namespace velora {
namespace {

// Sets every listed control to the same enabled state, in list order.
void enable(Game& game, std::initializer_list<ControlName> controls, bool enabled) {
    for (ControlName c : controls)
        game.screens.main.setEnabled(c, enabled);
}

// Each driver of the team tells how the season went for him.
void talkWith(Game& g, void (*opinion)(Game&), int driverIndex, int next) {
    // The driver's opinion is shown first; then the secretary's line names the driver, and the
    // next press runs step next.
    opinion(g);
    sayAndGoTo(g, g.driver(driverIndex).name + "と話し合いを行いました。<次へ>", next);
}

void step244(Game& g) {
    // The new season is started before any contract step, so the drivers and money that the later
    // steps read are already next season's.
    startNewSeason(g);
    sayAndGoTo(
        g,
        "放出や新規契約が出来るのはテストドライバーのみとなっておりますので、放出したいドライバーはテストドライバーの位置に移動させてください。<次へ>",
        245);
    // Drivers can be swapped into the test seat only between this line and the next press, because
    // step245 disables both swap buttons again. The season and record choosers that step215
    // enabled are switched off for the whole contract phase.
    setButtonsEnabled(g, kConditionAndCareer, true);
    enable(g, {main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap}, true);
    enable(g,
           {main_screen::kOlderSeason, main_screen::kNewerSeason, main_screen::kDriverRecord,
            main_screen::kTeamRecord},
           false);
}

void step245(Game& g) {
    sayAndGoTo(g, "まずは他チームのドライバーからのオファーを待ちましょう。<次へ>", 246);
    enable(g, {main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap}, false);
}

void step246(Game& g) {
    // This step shows no line of its own. It only reshuffles and moves on, so the next press shows
    // step 247's prompt with the shuffled test drivers.
    reshuffleTestDrivers(g);
    g.state.dialogueStep = 247;
}

void step247(Game& g) {
    sayAndGoTo(
        g,
        "獲得されたいテストドライバーが別にいましたら、選択して「契約」を押していただけば契約金次第で獲得できます。<選択>",
        248);
    enable(g, {main_screen::kTestDriverPrevious, main_screen::kTestDriverNext}, true);
}

// Signing a test driver. A driver who already offered himself this winter (his
// flag set by the shuffle) costs his fee once, anyone else twice. The candidate
// takes the test seat by an exchange of records, so the former test driver goes to
// the candidate's old team.
void step248(Game& g) {
    // The candidate's record index is the cursor offset by 20; for example, cursor 3 selects
    // driver 23.
    const int candidate = 20 + g.mainVars.testDriverCursor;
    const int seat = g.playerTeam().testDriver;
    const std::string name = g.driver(candidate).name;
    if (!g.ask("テストドライバー契約は、" + name + "とでよろしいですか？")) {
        // On No the step stays at 248, so the player can move the cursor and press again.
        sayAndGoTo(g, "テストドライバーを選択してください。<選択>", 248);
        return;
    }
    sayAndGoTo(
        g, "おめでとうございます！　テストドライバーとして" + name + "と契約いたしました。<次へ>",
        250);
    auto& contracted = g.mainVars.contracted;
    // The fee and the flag are read before the exchange, because afterwards the record at index
    // candidate is a different driver's. For example, with a fee of 30, a flagged candidate costs
    // 30 and any other costs 60. The flag is set only after the charge, so this check always sees
    // the value from before this signing.
    const int fee = contractFee(g, candidate);
    charge(g, contracted.at(candidate) == 1 ? fee : 2 * fee);
    exchangeDriversKeepingSeats(g, seat, candidate);
    contracted.at(candidate) = 1;
    setButtonsEnabled(g, kConditionAndCareer, false);
    enable(g, {main_screen::kTestDriverPrevious, main_screen::kTestDriverNext}, false);
    clearDriverRemarks(g);
}

// Teams with their own engine pay for its development; the others choose a maker.
void step253(Game& g) {
    const int team = g.state.playerTeam;
    // The chooser starts on the engine in engineHistory[1].
    g.mainVars.engineCursor = toInt16(g.playerTeam().engineHistory[1]);
    const int own = ownEngineMaker(team);
    // A team that builds its own engine is charged at once and jumps straight to 255, skipping the
    // maker choice at 254.
    if (own >= 0) {
        const int16_t price = engineSupplyPrice(g, own);
        g.screens.main.setText(main_screen::kEngineHeader, g.tables.engines[own].name);
        sayAndGoTo(
            g, "自社製エンジンの開発を続けるために" + numberText(price) + "i必要となります。", 255);
        charge(g, price);
        return;
    }
    sayAndGoTo(
        g, "「>>」で契約されたいエンジンメーカーを選択して「確認」ボタンを押してください。<選択>",
        254);
    g.screens.main.setEnabled(main_screen::kEngineNext, true);
}

void step254(Game& g) {
    const int maker = g.mainVars.engineCursor;
    const std::string& name = g.tables.engines.at(maker).name;
    // On No the step stays at 254 and the engine chooser stays enabled, so the next press asks
    // again about whatever maker the cursor then shows.
    if (!g.ask("エンジンは、" + name + "でよろしいですか？"))
        return;
    g.screens.main.setEnabled(main_screen::kEngineNext, false);
    g.screens.main.setText(main_screen::kEngineHeader, name);
    charge(g, engineSupplyPrice(g, maker));
    sayAndGoTo(g,
               "おめでとうございます。" + g.tables.engines.at(g.engineOf(g.state.playerTeam)).name +
                   "との契約、うまくいきましたね。",
               255);
}

void step258(Game& g) {
    // The tyre chooser starts on the team's current tyre maker.
    g.mainVars.tyreCursor = toInt16(g.playerTeam().tyreMaker);
    sayAndGoTo(g,
               "「>>」で契約されたいタイヤメーカーを選択して「確認」ボタンを押してください。<選択>",
               260);
    g.screens.main.setEnabled(main_screen::kTyreNext, true);
}

void step260(Game& g) {
    // On No nothing changes, and the next press asks again about the cursor's current maker.
    if (!g.ask("タイヤは、" + g.tables.tyres.at(g.mainVars.tyreCursor).name + "でよろしいですか？"))
        return;
    const int maker = g.tyreOf(g.state.playerTeam);
    g.screens.main.setEnabled(main_screen::kTyreNext, false);
    g.screens.main.setText(main_screen::kTyreHeader, g.tables.tyres.at(maker).name);
    charge(g, tyreSupplyPrice(g, maker));
    // This step sets the next step without showing a line.
    g.state.dialogueStep = 265;
}

// Rivals that scored under 50 points last season look for another engine maker,
// those under 20 for another tyre maker; the own-engine teams keep their engines.
void rivalsChooseSuppliers(Game& g) {
    const int player = g.state.playerTeam;
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& t = g.team(i);
        // Every team that builds its own engine is put back on it, whatever its points. Only
        // rivals below the threshold draw again.
        if (const int own = ownEngineMaker(i); own >= 0) {
            t.engineHistory[0] = own;
        } else if (i != player && t.pointsHistory[1] < 50) {
            const int a = g.reseededDigit() % 7;
            const int b = g.reseededDigit() % 6;
            // The maker index is the sum of two draws, one in 0..6 and one in 0..5. The sum runs
            // from 0 to 11, and middle values are likelier than the ends. For example, draws of 3
            // and 4 give maker 7.
            t.engineHistory[0] = a + b;
        }
    }
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& t = g.team(i);
        // The tyre draw runs separately from the engine draw and takes a value in 0..3.
        if (i != player && t.pointsHistory[1] < 20)
            t.tyreMaker = g.reseededDigit() % 4;
    }
}

// Each rival's new suppliers, one line every two seconds. An own-engine team is
// paid the supply fee by every rival that runs its engine.
void announceRivalSuppliers(Game& g) {
    const int player = g.state.playerTeam;
    const int playerEngine = g.engineOf(player);
    const bool playerBuildsEngines = buildsOwnEngine(player);
    for (int i = 0; i < kTeams; ++i) {
        if (i == player)
            continue;
        const TeamRecord& t = g.team(i);
        const std::string& tyre = g.tables.tyres.at(g.tyreOf(i)).name;
        if (i == 7) {
            say(g, t.name + "は自社製エンジンの開発を続けています。" + "タイヤ供給メーカーとして" +
                       tyre + "と、契約しました。");
        } else {
            const int engine = g.engineOf(i);
            say(g, t.name + "は、エンジン供給メーカーとして" + g.tables.engines.at(engine).name +
                       "と、" + "、タイヤ供給メーカーとして" + tyre + "と、契約しました。");
            if (playerBuildsEngines && engine == playerEngine) {
                // For example, if two rivals run the player's own engine, the player is credited
                // the supply price twice, once with each rival's line. The money display refreshes
                // after each credit.
                g.state.money = addInt16(g.state.money, engineSupplyPrice(g, engine));
                showMoney(g);
            }
        }
        // Each rival line stays for kAnnouncementMs, and the player's own team gets no line and no
        // wait.
        g.waitMs(kAnnouncementMs);
    }
}

void step265(Game& g) {
    // Rivals choose their suppliers before the busy indication starts. The indication then lasts
    // through every announcement and ends when the step returns.
    rivalsChooseSuppliers(g);
    BusyIndication busy(g);
    announceRivalSuppliers(g);
    // Step 90 opens the new season, so the contract phase ends where a season begins.
    sayAndGoTo(g, "ライバルチームに負けていられないですね。<次へ>", 90);
}

} // namespace

void registerNextSeasonSteps(Game& game) {
    // Each press moves the chain along: 232, 236, 237, 239, 240, 241, 244 through 248, 250, 253,
    // then 254 unless the team builds its own engine, then 255, 258, 260 and 265.
    game.steps.on(
        232, [](Game& g) { sayAndGoTo(g, "それでは来シーズンの契約に入りましょう。<次へ>", 236); });
    game.steps.on(236, [](Game& g) {
        sayAndGoTo(
            g, "まずは私たちのドライバー達に前シーズンを通した意見を聞いてみましょう。<次へ>", 237);
    });
    game.steps.on(
        237, [](Game& g) { talkWith(g, firstDriverOpinion, g.playerTeam().firstDriver, 239); });
    game.steps.on(
        239, [](Game& g) { talkWith(g, secondDriverOpinion, g.playerTeam().secondDriver, 240); });
    game.steps.on(240,
                  [](Game& g) { talkWith(g, testDriverOpinion, g.playerTeam().testDriver, 241); });
    game.steps.on(
        241, [](Game& g) { sayAndGoTo(g, "それではドライバーとの契約に入ります。<次へ>", 244); });
    game.steps.on(244, step244);
    game.steps.on(245, step245);
    game.steps.on(246, step246);
    game.steps.on(247, step247);
    game.steps.on(248, step248);
    game.steps.on(
        250, [](Game& g) { sayAndGoTo(g, "次にエンジンメーカーとの供給契約です。<次へ>", 253); });
    game.steps.on(253, step253);
    game.steps.on(254, step254);
    game.steps.on(
        255, [](Game& g) { sayAndGoTo(g, "次にタイヤメーカーとの供給契約です。<次へ>", 258); });
    game.steps.on(258, step258);
    game.steps.on(260, step260);
    game.steps.on(265, step265);
}

} // namespace velora
