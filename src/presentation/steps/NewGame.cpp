// Steps 0 to 80: the new game, team purchase and first contracts.
#include "presentation/steps/NewGame.h"

#include "data/Basic.h"
#include "data/OwnEngines.h"
#include "engine/team/Prices.h"
#include "presentation/Game.h"
#include "presentation/management/ButtonSets.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/Secretary.h"
#include "presentation/steps/Signings.h"
#include "presentation/steps/StepEnding.h"

#include <string>

namespace velora {

// Compares the two point values passed in. Above 90% of the team's points the driver refuses, at
// or below 70% he accepts, and in between he is negotiating elsewhere. With 50 team points the
// thresholds are 45 and 35, so 46 refuses, 40 negotiates and 35 accepts. With 0 team points, any
// positive score refuses.
RaceSeatAnswer raceSeatAnswer(int16_t driverPoints, int16_t teamPoints) {
    // The product is a double, and roundHalfEven turns it into a whole threshold. For example, 15
    // × 0.9 = 13.5 becomes 14.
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

// While a choice is pending, the negotiating steps only repeat their prompt and stay. at() throws
// for a choice outside the array.
bool pending(Game& game, PendingChoice choice) {
    return game.mainVars.selectionPending.at(choice);
}

// Besides the contracted flag, this records the player's team as the driver's current team
// (teamHistory[0]). answerAlreadySigned reads that entry.
void markSigned(Game& game, int driver) {
    game.mainVars.contracted.at(driver) = true;
    game.driver(driver).teamHistory[0] = game.state.playerTeam;
}

// ---- team purchase ----

void clearSeats(Game& game) {
    // Sets all three seats of every team to 0 before the team choice.
    for (int t = 0; t < kTeams; ++t) {
        TeamRecord& team = game.team(t);
        team.firstDriver = 0;
        team.secondDriver = 0;
        team.testDriver = 0;
    }
    say(game, "早速ですが、まずはプレイされたいチームをお選びください。<次へ>");
}

void openTeamChoice(Game& game) {
    say(game, "まずはチーム（マシン）を「<<」「>>」で選択してください。<次へ>");
    // Until this flag clears, buyTeam answers each confirm press with kChooseTeam.
    game.mainVars.selectionPending[kPendingTeam] = true;
    setButtonsEnabled(game, kTeamPickers, true);
}

// Confirm presses land here until a team is bought. A pending pick or a "no" keeps the step. A
// "yes" locks the pickers, charges the price of team t and moves on.
NextStep buyTeam(Game& game, Step purchased) {
    if (pending(game, kPendingTeam)) {
        say(game, kChooseTeam);
        return kStay;
    }
    int t = game.mainVars.teamCursor;
    const std::string& name = game.team(t).name;
    if (!game.ask("チーム、" + name + "でよろしいですか？")) {
        say(game, kChooseTeam);
        return kStay;
    }
    say(game, "承知しました。チーム、" + name + "ですね。それでは手続きしてまいります。<次へ>");
    setButtonsEnabled(game, kTeamPickers, false);
    charge(game, teamPrice(game, t));
    return purchased;
}

// Every team's entry flag goes to 0 first, so afterwards only the player's team has it set.
void recordPurchase(Game& game) {
    for (int t = 0; t < kTeams; ++t)
        game.team(t).raceEntryFlag = 0;
    game.state.playerTeam = game.mainVars.teamCursor;
    TeamRecord& team = game.playerTeam();
    game.screens.main.setText(main_screen::kTeamHeader, team.name);
    team.raceEntryFlag = 1;
    say(game, team.name + "を買収いたしました。<次へ>");
}

// ---- race seats ----

void rivalsSignFirst(Game& game) {
    // Every driver's current team is reset to 0 before any signing starts.
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).teamHistory[0] = 0;
    {
        BusyIndication busy(game);
        // Rivals sign race seats starting from team 0. The returned stop is kept so rivalsSignRest
        // can resume just after it.
        game.mainVars.raceSigningStop = signRaceSeats(game, 0, kTeams, kRaceDrivers);
    }
    say(game,
        "まずはファーストドライバーです。お決めになられましたら「確認」ボタンを押してください。<選択> ");
    game.mainVars.selectionPending[kPendingFirst] = true;
    setButtonsEnabled(game, kFirstDriverPanel, true);
}

// The wording and places of one race seat's negotiation.
struct RaceSeatTalk {
    PendingChoice choice;
    // The two member pointers pick the cursor and the team seat used, so one negotiateRaceSeat
    // serves both race seats.
    int16_t MainScreenVars::*cursor;
    int16_t TeamRecord::*seat;
    void (*driverSays)(Game&, const std::string&);
    // Used both while the pick is pending and after a "no" to the question.
    const char* chooseAgain;
    const char* question;
    const char* refused;
    const char* negotiating;
    const char* congratulation;
    const char* congratulationEnd;
    ButtonSet panel;
};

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
    kFirstDriverPanel};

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
                                   kSecondDriverPanel};

// A candidate already under contract answers for himself; nothing changes.
void answerAlreadySigned(Game& game, const RaceSeatTalk& talk, int c) {
    // Three cases. On the second-seat talk, the candidate may be the player's own first driver. On
    // the first-seat talk, the candidate's current team may be the player's. Otherwise he names
    // the team held in teamHistory[0].
    const DriverRecord& d = game.driver(c);
    if (talk.seat == &TeamRecord::secondDriver && game.playerTeam().firstDriver == c) {
        talk.driverSays(game, "オーナー！まかせといてくださいよ！");
        say(game, "すでに彼にはファーストドライバーのシートを用意しております。<次へ>");
    } else if (talk.seat == &TeamRecord::firstDriver && d.teamHistory[0] == game.state.playerTeam) {
        talk.driverSays(game, "契約したからにはチームのためにベストをつくすよ。");
    } else {
        talk.driverSays(game, "すでに" + game.team(d.teamHistory[0]).name + kSignedElsewhere);
    }
}

// The checks run in order: pick pending, candidate already contracted, the owner's confirmation,
// then the driver's answer. Each failure says its line and keeps the step. Only an acceptance
// fills the seat, marks the driver, charges the fee and locks the panel.
NextStep negotiateRaceSeat(Game& game, const RaceSeatTalk& talk, Step signed_) {
    if (pending(game, talk.choice)) {
        say(game, talk.chooseAgain);
        return kStay;
    }
    // c is a driver index read through the talk's cursor member, e.g. firstDriverCursor for the
    // first seat.
    int c = game.mainVars.*talk.cursor;
    if (game.mainVars.contracted.at(c)) {
        answerAlreadySigned(game, talk, c);
        return kStay;
    }
    const std::string& name = game.driver(c).name;
    if (!game.ask(talk.question + name + "でよろしいですか？")) {
        say(game, talk.chooseAgain);
        return kStay;
    }
    // Entry 1 of both point histories is compared; raceSeatAnswer gives the thresholds.
    switch (raceSeatAnswer(game.driver(c).pointsHistory[1], game.playerTeam().pointsHistory[1])) {
    case RaceSeatAnswer::Refuses:
        talk.driverSays(game, "あなたのチームでやっていく気はないよ。");
        say(game, talk.refused);
        return kStay;
    case RaceSeatAnswer::NegotiatingElsewhere:
        talk.driverSays(game, "現在他のチームと交渉中だ。");
        say(game, talk.negotiating);
        return kStay;
    case RaceSeatAnswer::Accepts:
        break;
    }
    // Writes the seat named by talk.seat on the player's team.
    game.playerTeam().*talk.seat = static_cast<int16_t>(c);
    markSigned(game, c);
    charge(game, contractFee(game, c));
    talk.driverSays(game, kGladToJoin);
    say(game, talk.congratulation + name + talk.congratulationEnd);
    setButtonsEnabled(game, talk.panel, false);
    return signed_;
}

void openSecondSeat(Game& game) {
    say(game, "次にセカンドドライバーとの契約です。<次へ>");
    game.mainVars.selectionPending[kPendingSecond] = true;
    setButtonsEnabled(game, kSecondDriverPanel, true);
}

void rivalsSignRest(Game& game) {
    say(game, "引き続き他チームの契約状況を確認します。<次へ>");
    {
        BusyIndication busy(game);
        // Resumes rival race signings at the team after the stop saved by rivalsSignFirst.
        signRaceSeats(game, game.mainVars.raceSigningStop + 1, kTeams, kRaceDrivers);
    }
    say(game,
        "各チームともファーストドライバー、セカンドドライバーの契約が完了したようです。<次へ>");
}

// ---- test seat ----

void rivalsSignFirstTest(Game& game) {
    {
        BusyIndication busy(game);
        // Signs test seats among the kDrivers - kRaceDrivers test drivers. The stop is saved for
        // rivalsSignRestTest.
        game.mainVars.testSigningStop =
            signSeat(game, 0, kTeams, kDrivers - kRaceDrivers, Seat::Test);
    }
    say(game,
        "それではドライバーの下の選択ボタン「<<」「>>」で選び、「確認」ボタンで契約してください。<選択>");
    game.mainVars.selectionPending[kPendingTest] = true;
    setButtonsEnabled(game, kTestDriverPanel, true);
}

// A test driver needs no points to be offered a seat: every free one accepts.
NextStep negotiateTestSeat(Game& game, Step signed_) {
    if (pending(game, kPendingTest)) {
        say(game, kChooseTest);
        return kStay;
    }
    // The test cursor counts from the first test driver, so cursor 0 is driver kRaceDrivers.
    int c = kRaceDrivers + game.mainVars.testDriverCursor;
    // Any contracted test driver refuses, whichever team holds him.
    if (game.mainVars.contracted.at(c)) {
        testDriverSays(game, "既に他のチームと契約してしまったよ。");
        say(game, "残念ですが断られてしまったようです。<次へ>");
        return kStay;
    }
    const std::string& name = game.driver(c).name;
    if (!game.ask("テストドライバーは、" + name + "でよろしいですか？")) {
        say(game, kChooseTest);
        return kStay;
    }
    game.playerTeam().testDriver = static_cast<int16_t>(c);
    markSigned(game, c);
    testDriverSays(game, kGladToJoin);
    say(game,
        "おめでとうございます！　テストドライバーとして" + name + "と契約いたしました。<次へ>");
    // Here the fee is charged after the congratulation line.
    charge(game, contractFee(game, c));
    setButtonsEnabled(game, kTestDriverPanel, false);
    return signed_;
}

void rivalsSignRestTest(Game& game) {
    {
        BusyIndication busy(game);
        // Resumes after testSigningStop, as rivalsSignRest does for race seats.
        signSeat(game, game.mainVars.testSigningStop + 1, kTeams, kDrivers - kRaceDrivers,
                 Seat::Test);
    }
    say(game, "各チームともテストドライバーの契約が完了したようです。<次へ>");
}

// ---- first season's suppliers: the bought team keeps the ones it has ----

void showEngine(Game& game) {
    // engineCursor starts at the team's current maker. That maker's name fills both the header and
    // the name field.
    int maker = game.engineOf(game.state.playerTeam);
    game.mainVars.engineCursor = static_cast<int16_t>(maker);
    const std::string& name = game.tables.engines.at(maker).name;
    // An own-engine team gets a different line, but both text fields still show the maker's name.
    if (buildsOwnEngine(game.state.playerTeam))
        say(game,
            "私たちのチームでは自社製エンジンを使用します。他社とはエンジン契約しません。<次へ>");
    else
        say(game, "今シーズンの私たちのエンジンは" + name + "です。<次へ>");
    game.screens.main.setText(main_screen::kEngineHeader, name);
    game.screens.main.setText(main_screen::kEngineName, name);
}

// Uses the same own-engine test as showEngine to pick its remark.
void engineRemark(Game& game) {
    if (buildsOwnEngine(game.state.playerTeam))
        say(game, "他チームへのエンジン供給が決まった場合、供給先より契約料が支払われます。<次へ>");
    else
        say(game,
            "今後、チームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>");
}

void showTyre(Game& game) {
    int maker = game.tyreOf(game.state.playerTeam);
    // As for the engine, tyreCursor starts at the team's current tyre maker.
    game.mainVars.tyreCursor = static_cast<int16_t>(maker);
    const std::string& name = game.tables.tyres.at(maker).name;
    say(game, "今シーズンの私たちのタイヤは" + name + "です。<次へ>");
    game.screens.main.setText(main_screen::kTyreHeader, name);
    game.screens.main.setText(main_screen::kTyreName, name);
}

} // namespace

// The steps run from Greeting through team purchase, the three seats and the suppliers to
// TyreRemark, which leads to OpenSeason. Each choose step returns kStay until its action succeeds,
// so further confirm presses land on it again.
void registerNewGameSteps(Game& game) {
    game.steps.add({
        talkingStep(
            Step::Greeting,
            "こんにちは、秘書を勤めさせていただきますミルハです。宜しくお願いします。<次へ>",
            Step::GrowTogether),
        talkingStep(Step::GrowTogether, "一緒にチームを育てていきましょう。<次へ>",
                    Step::ClearSeats),
        moveOn(Step::ClearSeats, clearSeats, Step::TeamChoiceMatters),
        talkingStep(
            Step::TeamChoiceMatters,
            "チームの選択は今後の運用で非常に重要な要素となりますので慎重に選んでください。<次へ>",
            Step::WeakTeamAdvice),
        talkingStep(Step::WeakTeamAdvice,
                    "弱小チームから進めていただく方が楽しめるかと思います。<次へ>",
                    Step::OpenTeamChoice),
        moveOn(Step::OpenTeamChoice, openTeamChoice, Step::WaitForTeamChoice),
        talkingStep(
            Step::WaitForTeamChoice,
            "チームをお選びになられましたら「確認」ボタンを押してください。それではこのままお待ちしております。<選択>",
            Step::BuyTeam),
        choose(Step::BuyTeam, buyTeam, Step::RecordPurchase),
        moveOn(Step::RecordPurchase, recordPurchase, Step::DriversNext),
        talkingStep(Step::DriversNext, "次にドライバーとの契約をいたしましょう。<次へ>",
                    Step::RaceSeatsExplained),
        talkingStep(
            Step::RaceSeatsExplained,
            "ドライバー契約には常時走行してもらうファーストドライバーとセカンドドライバー、<次へ>",
            Step::TestSeatExplained),
        talkingStep(
            Step::TestSeatExplained,
            "マシン開発やテスト走行に携わるテストドライバーの３人と契約する必要があります。<次へ>",
            Step::CareerHint),
        talkingStep(
            Step::CareerHint,
            "各ドライバーの経歴をお知りになりたいときはドライバーを「<<」「>>」で選択して「経歴」を押してください。<次へ>",
            Step::PopularityWarning),
        talkingStep(
            Step::PopularityWarning,
            "やはり強いチームにドライバーの人気が集まりますので、必ずしも契約したいドライバーと契約できる訳ではありません。<次へ>",
            Step::StartSigning),
        talkingStep(Step::StartSigning, "それではドライバーとの契約を始めましょう。<次へ>",
                    Step::RivalsSignFirst),
        moveOn(Step::RivalsSignFirst, rivalsSignFirst, Step::NegotiateFirstSeat),
        choose(
            Step::NegotiateFirstSeat,
            [](Game& g, Step next) { return negotiateRaceSeat(g, kFirstSeatTalk, next); },
            Step::OpenSecondSeat),
        moveOn(Step::OpenSecondSeat, openSecondSeat, Step::NegotiateSecondSeat),
        choose(
            Step::NegotiateSecondSeat,
            [](Game& g, Step next) { return negotiateRaceSeat(g, kSecondSeatTalk, next); },
            Step::RivalsSignRest),
        moveOn(Step::RivalsSignRest, rivalsSignRest, Step::TestSeatNext),
        talkingStep(Step::TestSeatNext, "引き続きテストドライバーとの契約です。<次へ>",
                    Step::RivalsSignFirstTest),
        moveOn(Step::RivalsSignFirstTest, rivalsSignFirstTest, Step::NegotiateTestSeat),
        choose(Step::NegotiateTestSeat, negotiateTestSeat, Step::RivalTestSigningsNext),
        talkingStep(Step::RivalTestSigningsNext, "引き続き他チームの契約情報を確認します。<次へ>",
                    Step::RivalsSignRestTest),
        moveOn(Step::RivalsSignRestTest, rivalsSignRestTest, Step::EngineNext),
        talkingStep(Step::EngineNext, "それではエンジンについて確認しましょう。", Step::ShowEngine),
        moveOn(Step::ShowEngine, showEngine, Step::EngineRemark),
        moveOn(Step::EngineRemark, engineRemark, Step::TyreNext),
        talkingStep(Step::TyreNext, "次にタイヤメーカーについて確認しましょう。<次へ>",
                    Step::ShowTyre),
        moveOn(Step::ShowTyre, showTyre, Step::TyreRemark),
        talkingStep(
            Step::TyreRemark,
            "タイヤについてもチームの活躍によって得た資金で他のメーカーとも契約できるようになれます。<次へ>",
            Step::OpenSeason),
    });
}

} // namespace velora
