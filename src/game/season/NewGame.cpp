// Steps 0 to 80: the new game, team purchase and first contracts.
#include "season/NewGame.h"

#include "Game.h"
#include "data/Basic.h"
#include "data/OwnEngines.h"
#include "management/MainScreen.h"
#include "management/Prices.h"
#include "screens/MainScreenControls.h"
#include "season/ButtonSets.h"
#include "season/Secretary.h"
#include "season/Signings.h"
#include "season/StepEnding.h"
#include "season/Steps.h"

#include <string>

namespace velora {

// Both thresholds come from the team's points rounded half to even. With 100 team points, a driver
// above 90 refuses, one with 71 to 90 is negotiating elsewhere, and one with 70 or fewer accepts.
// With 0 team points only a 0-point driver accepts; any other refuses.
RaceSeatAnswer raceSeatAnswer(int16_t driverPoints, int16_t teamPoints) {
    if (driverPoints > roundHalfEven(teamPoints * 0.9))
        return RaceSeatAnswer::Refuses;
    if (driverPoints <= roundHalfEven(teamPoints * 0.7))
        return RaceSeatAnswer::Accepts;
    return RaceSeatAnswer::NegotiatingElsewhere;
}

namespace {

constexpr const char* kChooseTeam = "チームを選択してください。<選択>";
constexpr const char* kChooseFirst = "ファーストドライバーを選択してください。<選択>";
constexpr const char* kChooseSecond = "セカンドドライバーを選択してください。<選択>";
constexpr const char* kChooseTest = "テストドライバーを選択してください。<選択>";
constexpr const char* kGladToJoin = "こちらこそ宜しくたのむよ。";
constexpr const char* kSignedElsewhere = "と契約している。あきらめてくれないか。";

// While the flag is nonzero, each negotiating step only repeats its "choose" prompt and returns.
bool pending(Game& game, PendingChoice choice) {
    return game.mainVars.selectionPending.at(choice) != 0;
}

// Both marks are needed: contracted stops any later negotiation for the driver, and teamHistory[0]
// is the team answerAlreadySigned names.
void markSigned(Game& game, int driver) {
    game.mainVars.contracted.at(driver) = 1;
    game.driver(driver).teamHistory[0] = game.state.playerTeam;
}

// ---- team purchase ----

void clearSeats(Game& game) {
    // Every team's three seats are emptied before any purchase or signing.
    for (int t = 0; t < kTeams; ++t) {
        TeamRecord& team = game.team(t);
        team.firstDriver = 0;
        team.secondDriver = 0;
        team.testDriver = 0;
    }
    say(game, "早速ですが、まずはプレイされたいチームをお選びください。<次へ>");
    setStep(game, 12);
}

void openTeamChoice(Game& game) {
    say(game, "まずはチーム（マシン）を「<<」「>>」で選択してください。<次へ>");
    // Raises the team choice flag; buyTeam refuses to go on while it stays set.
    game.mainVars.selectionPending[kPendingTeam] = 1;
    setButtonsEnabled(game, kTeamPickers, true);
    setStep(game, 16);
}

void buyTeam(Game& game) {
    if (pending(game, kPendingTeam)) {
        say(game, kChooseTeam);
        return;
    }
    // The pickers are still enabled here, so the team bought is whichever the cursor shows at this
    // press.
    int t = game.mainVars.teamCursor;
    const std::string& name = game.team(t).name;
    if (!game.ask("チーム、" + name + "でよろしいですか？")) {
        say(game, kChooseTeam);
        return;
    }
    say(game, "承知しました。チーム、" + name + "ですね。それでは手続きしてまいります。<次へ>");
    // The pickers go off before the charge, so recordPurchase at step 22 reads the same cursor
    // that was confirmed here.
    setButtonsEnabled(game, kTeamPickers, false);
    charge(game, teamPrice(game, t));
    setStep(game, 22);
}

void recordPurchase(Game& game) {
    // Exactly one team, the player's, ends with raceEntryFlag set to 1.
    for (int t = 0; t < kTeams; ++t)
        game.team(t).raceEntryFlag = 0;
    game.state.playerTeam = game.mainVars.teamCursor;
    TeamRecord& team = game.playerTeam();
    game.screens.main.setText(main_screen::kTeamHeader, team.name);
    team.raceEntryFlag = 1;
    say(game, team.name + "を買収いたしました。<次へ>");
    setStep(game, 23);
}

// ---- race seats ----

void rivalsSignFirst(Game& game) {
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).teamHistory[0] = 0;
    {
        BusyIndication busy(game);
        // dJinsen signs rivals from team 0 and returns where it stopped; rivalsSignRest resumes at
        // that stop + 1, after the player has signed.
        game.mainVars.raceSigningStop = dJinsen(game, 0, kTeams, kRaceDrivers);
    }
    say(game,
        "まずはファーストドライバーです。お決めになられましたら「確認」ボタンを押してください。<選択> ");
    game.mainVars.selectionPending[kPendingFirst] = 1;
    setButtonsEnabled(game, kFirstDriverPanel, true);
    setStep(game, 40);
}

// The wording and places of one race seat's negotiation.
struct RaceSeatTalk {
    PendingChoice choice;
    // Pointer to the picker cursor in mainVars that holds the candidate's driver index.
    int16_t MainScreenVars::*cursor;
    // Pointer to the seat field that is written on signing; answerAlreadySigned also compares it
    // to tell which seat is being negotiated.
    int16_t TeamRecord::*seat;
    void (*driverSays)(Game&, const std::string&);
    const char* chooseAgain;
    const char* question;
    const char* refused;
    const char* negotiating;
    const char* congratulation;
    const char* congratulationEnd;
    ButtonSet panel;
    // Step set after a successful signing.
    int signedStep;
};

// First seat: a signing goes on to step 50, openSecondSeat.
const RaceSeatTalk kFirstSeatTalk{
    kPendingFirst,
    &MainScreenVars::firstDriverCursor,
    &TeamRecord::firstDriver,
    firstDriverSays,
    kChooseFirst,
    "ファーストドライバーは、",
    "残念ですが断られてしまったようです。別のドライバーを検討してください。<次へ>",
    "残念ですが断られてしまったようです。別のドライバーを検討してください。。",
    "おめでとうございます！ファーストドライバーとして",
    "と契約することが出来ました。<次へ>",
    kFirstDriverPanel,
    50};

// Second seat: a signing goes on to step 54, where the rival teams finish their race signings.
const RaceSeatTalk kSecondSeatTalk{kPendingSecond,
                                   &MainScreenVars::secondDriverCursor,
                                   &TeamRecord::secondDriver,
                                   secondDriverSays,
                                   kChooseSecond,
                                   "セカンドドライバーは、",
                                   "残念ですが断られてしまったようです。<次へ>",
                                   "残念ですが断られてしまったようです。<次へ>",
                                   "おめでとうございます。セカンドドライバーとして",
                                   "と契約いたしました。<次へ>",
                                   kSecondDriverPanel,
                                   54};

// A candidate already under contract answers for himself; nothing changes.
void answerAlreadySigned(Game& game, const RaceSeatTalk& talk, int c) {
    const DriverRecord& d = game.driver(c);
    // There are three cases. The candidate may already be the owner's first driver while the
    // second seat is open. The first seat may be open while the candidate's current team is the
    // player's. Otherwise the candidate names the team in his teamHistory[0].
    if (talk.seat == &TeamRecord::secondDriver && game.playerTeam().firstDriver == c) {
        talk.driverSays(game, "オーナー！まかせといてくださいよ！");
        say(game, "すでに彼にはファーストドライバーのシートを用意しております。<次へ>");
    } else if (talk.seat == &TeamRecord::firstDriver && d.teamHistory[0] == game.state.playerTeam) {
        talk.driverSays(game, "契約したからにはチームのためにベストをつくすよ。");
    } else {
        talk.driverSays(game, "すでに" + game.team(d.teamHistory[0]).name + kSignedElsewhere);
    }
}

void negotiateRaceSeat(Game& game, const RaceSeatTalk& talk) {
    // Checks run in a fixed order: choice pending, candidate already contracted, the owner's
    // confirmation, then the candidate's answer. Every early return skips setStep, so the owner
    // can try again.
    if (pending(game, talk.choice)) {
        say(game, talk.chooseAgain);
        return;
    }
    int c = game.mainVars.*talk.cursor;
    if (game.mainVars.contracted.at(c) != 0) {
        answerAlreadySigned(game, talk, c);
        return;
    }
    const std::string& name = game.driver(c).name;
    if (!game.ask(talk.question + name + "でよろしいですか？")) {
        say(game, talk.chooseAgain);
        return;
    }
    // Both sides are judged on slot 1 of their points history.
    switch (raceSeatAnswer(game.driver(c).pointsHistory[1], game.playerTeam().pointsHistory[1])) {
    case RaceSeatAnswer::Refuses:
        talk.driverSays(game, "あなたのチームでやっていく気はないよ。");
        say(game, talk.refused);
        return;
    case RaceSeatAnswer::NegotiatingElsewhere:
        talk.driverSays(game, "現在他のチームと交渉中だ。");
        say(game, talk.negotiating);
        return;
    case RaceSeatAnswer::Accepts:
        break;
    }
    // Only an accepting candidate reaches here: the seat is written, the driver marked signed and
    // the contract fee charged before the panel is switched off.
    game.playerTeam().*talk.seat = static_cast<int16_t>(c);
    markSigned(game, c);
    charge(game, contractFee(game, c));
    talk.driverSays(game, kGladToJoin);
    say(game, talk.congratulation + name + talk.congratulationEnd);
    setButtonsEnabled(game, talk.panel, false);
    setStep(game, talk.signedStep);
}

void openSecondSeat(Game& game) {
    say(game, "次にセカンドドライバーとの契約です。<次へ>");
    game.mainVars.selectionPending[kPendingSecond] = 1;
    setButtonsEnabled(game, kSecondDriverPanel, true);
    setStep(game, 53);
}

void rivalsSignRest(Game& game) {
    say(game, "引き続き他チームの契約状況を確認します。<次へ>");
    {
        BusyIndication busy(game);
        // Resumes the rival race signings just past where step 33 stopped.
        dJinsen(game, game.mainVars.raceSigningStop + 1, kTeams, kRaceDrivers);
    }
    say(game,
        "各チームともファーストドライバー、セカンドドライバーの契約が完了したようです。<次へ>");
    setStep(game, 55);
}

// ---- test seat ----

void rivalsSignFirstTest(Game& game) {
    {
        BusyIndication busy(game);
        // The test seats draw from the kDrivers − kRaceDrivers drivers after the race drivers; the
        // stop is kept for rivalsSignRestTest.
        game.mainVars.testSigningStop =
            jinsen(game, 0, kTeams, kDrivers - kRaceDrivers, Seat::Test);
    }
    say(game,
        "それではドライバーの下の選択ボタン「<<」「>>」で選び、「確認」ボタンで契約してください。<選択>");
    game.mainVars.selectionPending[kPendingTest] = 1;
    setButtonsEnabled(game, kTestDriverPanel, true);
    setStep(game, 59);
}

// A test driver needs no points to be offered a seat: every free one accepts.
void negotiateTestSeat(Game& game) {
    if (pending(game, kPendingTest)) {
        say(game, kChooseTest);
        return;
    }
    // Test candidates sit after the race drivers in the driver table, so cursor 0 is driver
    // kRaceDrivers.
    int c = kRaceDrivers + game.mainVars.testDriverCursor;
    // Unlike the race seats, a contracted test candidate always gets the same refusal, whoever
    // signed him.
    if (game.mainVars.contracted.at(c) != 0) {
        testDriverSays(game, "既に他のチームと契約してしまったよ。");
        say(game, "残念ですが断られてしまったようです。<次へ>");
        return;
    }
    const std::string& name = game.driver(c).name;
    if (!game.ask("テストドライバーは、" + name + "でよろしいですか？")) {
        say(game, kChooseTest);
        return;
    }
    // The seat, signed mark and fee follow the same pattern as a race seat, except that the fee is
    // charged after the congratulation.
    game.playerTeam().testDriver = static_cast<int16_t>(c);
    markSigned(game, c);
    testDriverSays(game, kGladToJoin);
    say(game,
        "おめでとうございます！　テストドライバーとして" + name + "と契約いたしました。<次へ>");
    charge(game, contractFee(game, c));
    setButtonsEnabled(game, kTestDriverPanel, false);
    setStep(game, 60);
}

void rivalsSignRestTest(Game& game) {
    {
        BusyIndication busy(game);
        jinsen(game, game.mainVars.testSigningStop + 1, kTeams, kDrivers - kRaceDrivers,
               Seat::Test);
    }
    say(game, "各チームともテストドライバーの契約が完了したようです。<次へ>");
    setStep(game, 62);
}

// ---- first season's suppliers: the bought team keeps the ones it has ----

void showEngine(Game& game) {
    int maker = game.engineOf(game.state.playerTeam);
    // The engine cursor starts on the maker the bought team already uses.
    game.mainVars.engineCursor = static_cast<int16_t>(maker);
    const std::string& name = game.tables.engines.at(maker).name;
    // Only the secretary's line depends on buildsOwnEngine; the headers show the maker's name
    // either way.
    if (buildsOwnEngine(game.state.playerTeam))
        say(game,
            "私たちのチームでは自社製エンジンを使用します。他社とはエンジン契約しません。<次へ>");
    else
        say(game, "今シーズンの私たちのエンジンは" + name + "です。<次へ>");
    game.screens.main.setText(main_screen::kEngineHeader, name);
    game.screens.main.setText(main_screen::kEngineName, name);
    setStep(game, 70);
}

void engineRemark(Game& game) {
    if (buildsOwnEngine(game.state.playerTeam))
        say(game, "他チームへのエンジン供給が決まった場合、供給先より契約料が支払われます。<次へ>");
    else
        say(game,
            "今後、チームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>");
    setStep(game, 74);
}

void showTyre(Game& game) {
    int maker = game.tyreOf(game.state.playerTeam);
    // As with the engine, the tyre cursor starts on the team's current maker.
    game.mainVars.tyreCursor = static_cast<int16_t>(maker);
    const std::string& name = game.tables.tyres.at(maker).name;
    say(game, "今シーズンの私たちのタイヤは" + name + "です。<次へ>");
    game.screens.main.setText(main_screen::kTyreHeader, name);
    game.screens.main.setText(main_screen::kTyreName, name);
    setStep(game, 80);
}

} // namespace

void registerNewGameSteps(Game& game) {
    // Each step ends by setting the next number, and the numbers need not be consecutive.
    // talkingStep lines are given their next step as the last argument, while the other handlers
    // call setStep themselves. The chain runs 0, 5, 10, 12, 13, 14, 16, 20, 22, 23, then the seats
    // from 25 to 62, the engine at 64 and 70, and the tyres from 74 to 80, then on to 90.
    talkingStep(game, 0,
                "こんにちは、秘書を勤めさせていただきますミルハです。宜しくお願いします。<次へ>",
                5);
    talkingStep(game, 5, "一緒にチームを育てていきましょう。<次へ>", 10);
    game.steps.on(10, clearSeats);
    talkingStep(
        game, 12,
        "チームの選択は今後の運用で非常に重要な要素となりますので慎重に選んでください。<次へ>", 13);
    talkingStep(game, 13, "弱小チームから進めていただく方が楽しめるかと思います。<次へ>", 14);
    game.steps.on(14, openTeamChoice);
    talkingStep(
        game, 16,
        "チームをお選びになられましたら「確認」ボタンを押してください。それではこのままお待ちしております。<選択>",
        20);
    game.steps.on(20, buyTeam);
    game.steps.on(22, recordPurchase);
    talkingStep(game, 23, "次にドライバーとの契約をいたしましょう。<次へ>", 25);
    talkingStep(
        game, 25,
        "ドライバー契約には常時走行してもらうファーストドライバーとセカンドドライバー、<次へ>", 26);
    talkingStep(
        game, 26,
        "マシン開発やテスト走行に携わるテストドライバーの３人と契約する必要があります。<次へ>", 28);
    talkingStep(
        game, 28,
        "各ドライバーの経歴をお知りになりたいときはドライバーを「<<」「>>」で選択して「経歴」を押してください。<次へ>",
        29);
    talkingStep(
        game, 29,
        "やはり強いチームにドライバーの人気が集まりますので、必ずしも契約したいドライバーと契約できる訳ではありません。<次へ>",
        30);
    talkingStep(game, 30, "それではドライバーとの契約を始めましょう。<次へ>", 33);
    game.steps.on(33, rivalsSignFirst);
    // The two race seats share negotiateRaceSeat and differ only in their RaceSeatTalk table.
    game.steps.on(40, [](Game& g) { negotiateRaceSeat(g, kFirstSeatTalk); });
    game.steps.on(50, openSecondSeat);
    game.steps.on(53, [](Game& g) { negotiateRaceSeat(g, kSecondSeatTalk); });
    game.steps.on(54, rivalsSignRest);
    talkingStep(game, 55, "引き続きテストドライバーとの契約です。<次へ>", 56);
    game.steps.on(56, rivalsSignFirstTest);
    game.steps.on(59, negotiateTestSeat);
    talkingStep(game, 60, "引き続き他チームの契約情報を確認します。<次へ>", 61);
    game.steps.on(61, rivalsSignRestTest);
    talkingStep(game, 62, "それではエンジンについて確認しましょう。", 64);
    game.steps.on(64, showEngine);
    game.steps.on(70, engineRemark);
    talkingStep(game, 74, "次にタイヤメーカーについて確認しましょう。<次へ>", 78);
    game.steps.on(78, showTyre);
    talkingStep(
        game, 80,
        "タイヤについてもチームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>",
        90);
}

} // namespace velora
