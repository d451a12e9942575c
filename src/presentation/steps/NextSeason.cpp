// Steps 232 to 265: next season's contracts.
#include "presentation/steps/NextSeason.h"

#include "data/Basic.h"
#include "data/OwnEngines.h"
#include "engine/season/SeasonEnd.h"
#include "engine/team/Prices.h"
#include "presentation/Game.h"
#include "presentation/management/ButtonSets.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/Remarks.h"
#include "presentation/management/Standings.h"
#include "presentation/screens/CourseText.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/StepEnding.h"

#include <initializer_list>

namespace velora {
namespace {

// Applies one enabled state to every listed main-screen control, so a step can open or close a
// group of buttons in one call.
void enable(Game& game, std::initializer_list<ControlName> controls, bool enabled) {
    for (ControlName c : controls)
        game.screens.main.setEnabled(c, enabled);
}

// Each driver of the team tells how the season went for him.
StepEntry talkWith(Step step, void (*opinion)(Game&), int16_t TeamRecord::*seat, Step next) {
    // The member pointer picks which seat of the player's team is read, so the three talk steps
    // share this builder; for example, &TeamRecord::testDriver makes the step name the test
    // driver.
    return moveOn(
        step,
        [opinion, seat](Game& g) {
            // The seat is read inside the lambda, so it reflects the team when the step runs, not
            // when the table is built.
            const int driver = g.playerTeam().*seat;
            opinion(g);
            say(g, g.driver(driver).name + "と話し合いを行いました。<次へ>");
        },
        next);
}

void openDriverMoves(Game& g) {
    // openNewSeason runs first, so the season header, balance and first round are already set when
    // the swap controls open.
    openNewSeason(g);
    say(g,
        "放出や新規契約が出来るのはテストドライバーのみとなっておりますので、放出したいドライバーはテストドライバーの位置に移動させてください。<次へ>");
    // These buttons stay on through the offer steps and are switched off only in signTestDriver,
    // after a confirmed signing.
    setButtonsEnabled(g, kConditionAndCareer, true);
    // The swap controls are open only during this step: awaitOffers closes them at the next press.
    enable(g, {main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap}, true);
    // The season and record choosers stay locked through the contracts; setNextSeasonTarget
    // reopened them at the end of the previous season.
    enable(g,
           {main_screen::kOlderSeason, main_screen::kNewerSeason, main_screen::kDriverRecord,
            main_screen::kTeamRecord},
           false);
}

void awaitOffers(Game& g) {
    say(g, "まずは他チームのドライバーからのオファーを待ちましょう。<次へ>");
    enable(g, {main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap}, false);
}

void collectOffers(Game& g) {
    // Per signTestDriver's rule, this shuffle sets the contracted flag of a driver who offers
    // himself, and that flag halves his fee later.
    reshuffleTestDrivers(g);
}

void offerTestSeat(Game& g) {
    say(g,
        "獲得されたいテストドライバーが別にいましたら、選択して「契約」を押していただけば契約金次第で獲得できます。<選択>");
    // The cursor arrows stay open until a signing is confirmed; a declined signing leaves them
    // open.
    enable(g, {main_screen::kTestDriverPrevious, main_screen::kTestDriverNext}, true);
}

// Signing a test driver. A driver who already offered himself this winter (his
// flag set by the shuffle) costs his fee once, anyone else twice. The candidate
// takes the test seat by an exchange of records, so the former test driver goes to
// the candidate's old team.
NextStep signTestDriver(Game& g, Step signed_) {
    // Candidates are indexed after the kRaceDrivers race drivers, so a cursor of 2 selects driver
    // kRaceDrivers + 2.
    const int candidate = kRaceDrivers + g.mainVars.testDriverCursor;
    const int seat = g.playerTeam().testDriver;
    const std::string name = g.driver(candidate).name;
    // Declining keeps the step (kStay) and asks for another selection; nothing is charged.
    if (!g.ask("テストドライバー契約は、" + name + "とでよろしいですか？")) {
        say(g, "テストドライバーを選択してください。<選択>");
        return kStay;
    }
    say(g, "おめでとうございます！　テストドライバーとして" + name + "と契約いたしました。<次へ>");
    // Worked fee: with contractFee 40, a flagged candidate costs 40 and an unflagged one 80. The
    // flag is tested before it is set below, so it is the shuffle's flag that counts.
    auto& contracted = g.mainVars.contracted;
    const int fee = contractFee(g, candidate);
    charge(g, contracted.at(candidate) ? fee : 2 * fee);
    // seat was read before the exchange; afterwards the candidate holds the test seat and the
    // former test driver has the candidate's old place.
    exchangeDriversKeepingSeats(g, seat, candidate);
    // Marks the candidate as signed; bestFreeCandidate skips any driver whose contracted flag is
    // set.
    contracted.at(candidate) = true;
    setButtonsEnabled(g, kConditionAndCareer, false);
    enable(g, {main_screen::kTestDriverPrevious, main_screen::kTestDriverNext}, false);
    clearDriverRemarks(g);
    return signed_;
}

// Teams with their own engine pay for its development; the others choose a maker.
NextStep chooseEngine(Game& g, Step pickMaker, Step tyreContracts) {
    const int team = g.state.playerTeam;
    // The cursor starts at engineHistory[1], which holds last season's entry once openNewSeason
    // has moved every history back one season.
    g.mainVars.engineCursor = toInt16(g.playerTeam().engineHistory[1]);
    const int own = ownEngineMaker(team);
    // A nonnegative maker means the team builds its own engine. It pays engineSupplyPrice for that
    // engine and jumps straight to TyreContractIntro, skipping SignEngine.
    if (own >= 0) {
        const int16_t price = engineSupplyPrice(g, own);
        g.screens.main.setText(main_screen::kEngineHeader, g.tables.engines[own].name);
        say(g, "自社製エンジンの開発を続けるために" + numberText(price) + "i必要となります。");
        charge(g, price);
        return tyreContracts;
    }
    say(g, "「>>」で契約されたいエンジンメーカーを選択して「確認」ボタンを押してください。<選択>");
    // Only the ">>" control opens here; signEngine closes it after a confirmed choice.
    g.screens.main.setEnabled(main_screen::kEngineNext, true);
    return pickMaker;
}

NextStep signEngine(Game& g, Step tyreContracts) {
    const int maker = g.mainVars.engineCursor;
    const std::string& name = g.tables.engines.at(maker).name;
    if (!g.ask("エンジンは、" + name + "でよろしいですか？"))
        return kStay;
    g.screens.main.setEnabled(main_screen::kEngineNext, false);
    g.screens.main.setText(main_screen::kEngineHeader, name);
    // The price is looked up for the maker under the cursor.
    charge(g, engineSupplyPrice(g, maker));
    return sayAndGoTo(g,
                      "おめでとうございます。" +
                          g.tables.engines.at(g.engineOf(g.state.playerTeam)).name +
                          "との契約、うまくいきましたね。",
                      tyreContracts);
}

void chooseTyre(Game& g) {
    // The cursor starts at the team's current tyre maker.
    g.mainVars.tyreCursor = toInt16(g.playerTeam().tyreMaker);
    say(g, "「>>」で契約されたいタイヤメーカーを選択して「確認」ボタンを押してください。<選択>");
    g.screens.main.setEnabled(main_screen::kTyreNext, true);
}

NextStep signTyre(Game& g, Step settle) {
    if (!g.ask("タイヤは、" + g.tables.tyres.at(g.mainVars.tyreCursor).name + "でよろしいですか？"))
        return kStay;
    const int maker = g.tyreOf(g.state.playerTeam);
    g.screens.main.setEnabled(main_screen::kTyreNext, false);
    g.screens.main.setText(main_screen::kTyreHeader, g.tables.tyres.at(maker).name);
    charge(g, tyreSupplyPrice(g, maker));
    return settle;
}

// Rivals that scored under 50 points last season look for another engine maker,
// those under 20 for another tyre maker; the own-engine teams keep their engines.
constexpr int kNewEngineBelowPoints = 50;
constexpr int kNewTyreBelowPoints = 20;

void rivalsChooseSuppliers(Game& g) {
    const int player = g.state.playerTeam;
    // Engines are handled in a first pass over every team. A team that builds its own engine, the
    // player included, gets its own maker written to engineHistory[0]. Only a rival with fewer
    // than 50 points in pointsHistory[1] draws a new engine.
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& t = g.team(i);
        if (const int own = ownEngineMaker(i); own >= 0) {
            t.engineHistory[0] = own;
        } else if (i != player && t.pointsHistory[1] < kNewEngineBelowPoints) {
            // The maker is the sum of two draws and is at most 6 + 5 = 11; for example, digits 9
            // and 8 give 9 % 7 = 2 and 8 % 6 = 2, so maker 4.
            const int a = g.reseededDigit() % 7;
            const int b = g.reseededDigit() % 6;
            t.engineHistory[0] = a + b;
        }
    }
    // Tyres get a second pass with fresh draws; here only the player is exempt, and own-engine
    // rivals may redraw too.
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& t = g.team(i);
        if (i != player && t.pointsHistory[1] < kNewTyreBelowPoints)
            t.tyreMaker = g.reseededDigit() % kTyres;
    }
}

// Each rival's new suppliers, one line every two seconds. An own-engine team is
// paid the supply fee by every rival that runs its engine.
void announceRivalSuppliers(Game& g) {
    // The player's engine and whether he builds it are read once, before the loop, because each
    // matching rival in the loop pays into his balance.
    const int player = g.state.playerTeam;
    const int playerEngine = g.engineOf(player);
    const bool playerBuildsEngines = buildsOwnEngine(player);
    for (int i = 0; i < kTeams; ++i) {
        if (i == player)
            continue;
        const TeamRecord& t = g.team(i);
        const std::string& tyre = g.tables.tyres.at(g.tyreOf(i)).name;
        // Team 7 gets the own-engine line, which names no engine maker, and no money moves for it.
        if (i == 7) {
            say(g, t.name + "は自社製エンジンの開発を続けています。" + "タイヤ供給メーカーとして" +
                       tyre + "と、契約しました。");
        } else {
            const int engine = g.engineOf(i);
            say(g, t.name + "は、エンジン供給メーカーとして" + g.tables.engines.at(engine).name +
                       "と、" + "、タイヤ供給メーカーとして" + tyre + "と、契約しました。");
            // Only when the player builds his own engine and the rival runs that same maker is one
            // supply price added through addInt16 and the balance redrawn; for example, two such
            // rivals pay twice.
            if (playerBuildsEngines && engine == playerEngine) {
                g.state.money = addInt16(g.state.money, engineSupplyPrice(g, engine));
                showMoney(g);
            }
        }
        // Each rival's line stays for kAnnouncementMs, 2000 ms, before the next one replaces it;
        // the player's team gets no line.
        g.waitMs(kAnnouncementMs);
    }
}

void settleRivalSuppliers(Game& g) {
    // Rivals choose before busy exists, so only the announcements and their waits run with confirm
    // disabled. The indication ends when busy goes out of scope, after the closing line.
    rivalsChooseSuppliers(g);
    BusyIndication busy(g);
    announceRivalSuppliers(g);
    say(g, "ライバルチームに負けていられないですね。<次へ>");
}

} // namespace

void openNewSeason(Game& game) {
    // startNewSeason advances the state first, and the header, balance, round title and course
    // picture are then drawn from it; for example, season 3 shows "3年目".
    startNewSeason(game);
    ScreenModel& s = game.screens.main;
    s.setText(main_screen::kSeasonHeader, numberText(game.state.season) + "年目");
    showMoney(game);
    s.setText(main_screen::kRoundTitle, roundCaption(game, game.state.round));
    s.setPicture(main_screen::kCoursePicture, game.coursePicture(game.state.round));
}

void registerNextSeasonSteps(Game& game) {
    // Each entry names its successor. ChooseEngine leads to SignEngine when a maker must be
    // picked, or to TyreContractIntro for an own engine. The phase ends at OpenSeason, the first
    // step of the season opening.
    game.steps.add({
        talkingStep(Step::ContractsIntro, "それでは来シーズンの契約に入りましょう。<次へ>",
                    Step::AskDriversOpinion),
        talkingStep(Step::AskDriversOpinion,
                    "まずは私たちのドライバー達に前シーズンを通した意見を聞いてみましょう。<次へ>",
                    Step::TalkWithFirstDriver),
        talkWith(Step::TalkWithFirstDriver, firstDriverOpinion, &TeamRecord::firstDriver,
                 Step::TalkWithSecondDriver),
        talkWith(Step::TalkWithSecondDriver, secondDriverOpinion, &TeamRecord::secondDriver,
                 Step::TalkWithTestDriver),
        talkWith(Step::TalkWithTestDriver, testDriverOpinion, &TeamRecord::testDriver,
                 Step::DriverContractsIntro),
        talkingStep(Step::DriverContractsIntro, "それではドライバーとの契約に入ります。<次へ>",
                    Step::OpenDriverMoves),
        moveOn(Step::OpenDriverMoves, openDriverMoves, Step::AwaitOffers),
        moveOn(Step::AwaitOffers, awaitOffers, Step::CollectOffers),
        moveOn(Step::CollectOffers, collectOffers, Step::OfferTestSeat),
        moveOn(Step::OfferTestSeat, offerTestSeat, Step::SignTestDriver),
        choose(Step::SignTestDriver, signTestDriver, Step::EngineContractIntro),
        talkingStep(Step::EngineContractIntro, "次にエンジンメーカーとの供給契約です。<次へ>",
                    Step::ChooseEngine),
        choose(Step::ChooseEngine, chooseEngine, Step::SignEngine, Step::TyreContractIntro),
        choose(Step::SignEngine, signEngine, Step::TyreContractIntro),
        talkingStep(Step::TyreContractIntro, "次にタイヤメーカーとの供給契約です。<次へ>",
                    Step::ChooseTyre),
        moveOn(Step::ChooseTyre, chooseTyre, Step::SignTyre),
        choose(Step::SignTyre, signTyre, Step::SettleRivalSuppliers),
        moveOn(Step::SettleRivalSuppliers, settleRivalSuppliers, Step::OpenSeason),
    });
}

} // namespace velora
