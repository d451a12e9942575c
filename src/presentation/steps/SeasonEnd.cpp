// Steps 200 to 228 and the sponsor steps 300 to 999.
#include "presentation/steps/SeasonEnd.h"

#include "data/Basic.h"
#include "engine/season/SeasonEnd.h"
#include "presentation/Game.h"
#include "presentation/management/Standings.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/StandingLines.h"
#include "presentation/steps/StepEnding.h"

namespace velora {
namespace {

// Fills the three seat speech labels in the order first, second, test.
void speakAll(Game& game, const char* first, const char* second, const char* test) {
    firstDriverSays(game, first);
    secondDriverSays(game, second);
    testDriverSays(game, test);
}

void thankForSeason(Game& g) {
    // The season number is read from state.season; the drivers' points list is shown beside the
    // line.
    say(g, numberText(g.state.season) +
               "年目のシーズンお疲れ様でした。激しいバトルが繰り広げられましたね。<次へ>");
    listDriverPoints(g, 0);
}

// One final ranking of the team or a driver, a step of its own.
StepEntry finalRanking(Step step, Subject subject, Step next) {
    // The subject is captured by value, so one builder serves all four ranking steps.
    return moveOn(
        step,
        [subject](Game& g) {
            // For Subject::Team this comparison leaves mainVars.standing.team, which
            // setNextSeasonTarget reads at the next step.
            compareStanding(g, subject);
            say(g, finalRankingLine(g, subject));
        },
        next);
}

void introduceConstructorsRanking(Game& g) {
    listConstructorPoints(g, 0);
    say(g, "それではいよいよコンストラクターズランキングの発表です。<次へ>");
}

// Next season's target is the team just ahead in the final table, read from the
// team comparison made just before.
void setNextSeasonTarget(Game& g) {
    // This depends on TeamFinalRank running just before. A countAhead of 0 means no team finished
    // ahead, so the target is to defend the title.
    const StandingResult& c = g.mainVars.standing.team;
    if (c.countAhead == 0)
        say(g, "来シーズンも連覇に向けて頑張っていきましょう！<次へ>");
    else
        say(g, "来シーズンは、打倒、" + g.team(c.nearestAhead).name +
                   "に向けて頑張っていきましょう！<次へ>");
    // The season and record choosers reopen here; openDriverMoves locks them again when driver
    // contracts begin.
    for (ControlName chooser : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                                main_screen::kDriverRecord, main_screen::kTeamRecord})
        g.screens.main.setEnabled(chooser, true);
}

// The governing body's new regulations, read out.
NextStep regulationDraw(Game& g, Step contracts) {
    // Every branch goes on to the contracts and only the line differs; None breaks out of the
    // switch to the no-change line.
    switch (changeRegulations(g, g)) {
    case RegulationChange::Engines:
        return sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためエンジン全面見直しをすることになってしまいました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            contracts);
    case RegulationChange::Tyres:
        return sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためタイヤの全面見直しをせざるを得なくなりました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            contracts);
    case RegulationChange::Chassis:
        return sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためシャーシの見直しを余儀なくされました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            contracts);
    case RegulationChange::None:
        break;
    }
    return sayAndGoTo(g, "よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>",
                      contracts);
}

// The call: a team in debt loses its sponsor; otherwise the regulations may change.
NextStep answerSponsorCall(Game& g, Step withdraws, Step contracts) {
    // When the sponsor withdraws, the regulation draw is skipped for this pass.
    if (sponsorWithdraws(g))
        return sayAndGoTo(
            g,
            "大変です！スポンサーより採算が合わないので来シーズンの出資を取り止めたいとのお電話です！<次へ>",
            withdraws);
    return regulationDraw(g, contracts);
}

// The owner pleads with the sponsor himself; one time in five it agrees. The
// balance stays as it is either way.
NextStep pleadWithSponsor(Game& g, Step contracts, Step startOver) {
    // The digit is drawn fresh on each plea. On success the drivers cheer and contracts start;
    // otherwise they despair and the StartOver line follows.
    if (g.reseededDigit() < 2) {
        say(g, "やりました！もう１シーズン様子を見てくださるとのことですね。<次へ>");
        speakAll(g, "よっし！チーフ見ててください。", "来シーズンで挽回するぞ！",
                 "俺がチームを引っ張るようになってやる。");
        return contracts;
    }
    say(g, "そうですか・・・。やはりだめですか・・・。<次へ>");
    speakAll(g, "まじかよ！", "・・・・。", "またチーム探しか・・・。");
    return startOver;
}

NextStep askToQuit(Game& g, Step farewell, Step askSponsorAgain) {
    // Yes ends the program through the host and keeps the step; No uses up one retry.
    if (g.ask("それでは終了いたします。お疲れ様でした。")) {
        g.host.endProgram();
        return kStay;
    }
    // Worked: with 2 retries, No says 2 and leaves 1; the next No says 1 and leaves 0; the third
    // No goes to the farewell. The count is said before it is decremented.
    int16_t& retries = g.mainVars.sponsorRetries;
    if (retries < 1)
        return sayAndGoTo(g, "今度こそ本当にさようなら。ありがとうございました。", farewell);
    say(g, "あと" + numberText(retries) + "回はスポンサーにお願いしてみてもいいかもしれませんね。");
    retries = static_cast<int16_t>(retries - 1);
    return askSponsorAgain;
}

NextStep farewell(Game& g) {
    // Ends the program and keeps the step, so no further step is entered.
    g.host.endProgram();
    return kStay;
}

} // namespace

void registerSeasonEndSteps(Game& game) {
    // Order: the three drivers' rankings, the constructors' ranking, then the phone and the
    // sponsor. AnswerSponsorCall leads either to SponsorWithdraws or straight to ContractsIntro,
    // and a successful plea also returns to ContractsIntro. Farewell has no successor.
    game.steps.add({
        moveOn(Step::ThankForSeason, thankForSeason, Step::FirstDriverFinalRank),
        finalRanking(Step::FirstDriverFinalRank, Subject::FirstDriver, Step::SecondDriverFinalRank),
        finalRanking(Step::SecondDriverFinalRank, Subject::SecondDriver, Step::TestDriverFinalRank),
        finalRanking(Step::TestDriverFinalRank, Subject::TestDriver,
                     Step::IntroduceConstructorsRanking),
        moveOn(Step::IntroduceConstructorsRanking, introduceConstructorsRanking,
               Step::TeamFinalRank),
        finalRanking(Step::TeamFinalRank, Subject::Team, Step::SetNextSeasonTarget),
        moveOn(Step::SetNextSeasonTarget, setNextSeasonTarget, Step::ContractsAhead),
        talkingStep(Step::ContractsAhead, "それでは来シーズンの契約・・・<次へ>", Step::PhoneRings),
        talkingStep(Step::PhoneRings, "Ru.Ru.Ru.Ru.・・・<次へ>", Step::AnswerPhone),
        talkingStep(Step::AnswerPhone, "あっ　電話のようです。ちょっと電話に出ますね。<次へ>",
                    Step::AnswerSponsorCall),
        choose(Step::AnswerSponsorCall, answerSponsorCall, Step::SponsorWithdraws,
               Step::ContractsIntro),
        talkingStep(Step::SponsorWithdraws,
                    "オーナー自ら直接交渉してみてください。お願いします<次へ>。",
                    Step::PleadWithSponsor),
        choose(Step::PleadWithSponsor, pleadWithSponsor, Step::ContractsIntro, Step::StartOver),
        talkingStep(Step::StartOver, "オーナー！また一からやり直しましょう！お待ちしてます。",
                    Step::AskToQuit),
        // Yes ends the program; No offers the sponsor again while retries are left.
        choose(Step::AskToQuit, askToQuit, Step::Farewell, Step::SponsorWithdraws),
        choose(Step::Farewell, farewell),
    });
}

} // namespace velora
