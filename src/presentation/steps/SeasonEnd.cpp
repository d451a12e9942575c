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

void speakAll(Game& game, const char* first, const char* second, const char* test) {
    firstDriverSays(game, first);
    secondDriverSays(game, second);
    testDriverSays(game, test);
}

void thankForSeason(Game& g) {
    sayAndGoTo(g,
               numberText(g.state.season) +
                   "年目のシーズンお疲れ様でした。激しいバトルが繰り広げられましたね。<次へ>",
               Step::FirstDriverFinalRank);
    listDriverPoints(g, 0);
}

void finalRanking(Game& g, Subject subject, Step next) {
    compareStanding(g, subject);
    sayAndGoTo(g, finalRankingLine(g, subject), next);
}

void introduceConstructorsRanking(Game& g) {
    listConstructorPoints(g, 0);
    sayAndGoTo(g, "それではいよいよコンストラクターズランキングの発表です。<次へ>",
               Step::TeamFinalRank);
}

// Next season's target is the team just ahead in the final table, read from the
// team comparison made just before.
void setNextSeasonTarget(Game& g) {
    const StandingResult& c = g.mainVars.standing.team;
    if (c.countAhead == 0)
        sayAndGoTo(g, "来シーズンも連覇に向けて頑張っていきましょう！<次へ>", Step::ContractsAhead);
    else
        sayAndGoTo(g,
                   "来シーズンは、打倒、" + g.team(c.nearestAhead).name +
                       "に向けて頑張っていきましょう！<次へ>",
                   Step::ContractsAhead);
    for (ControlName chooser : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                                main_screen::kDriverRecord, main_screen::kTeamRecord})
        g.screens.main.setEnabled(chooser, true);
}

// The governing body's new regulations, read out.
void regulationDraw(Game& g) {
    switch (changeRegulations(g, g)) {
    case RegulationChange::Engines:
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためエンジン全面見直しをすることになってしまいました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            Step::ContractsIntro);
        break;
    case RegulationChange::Tyres:
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためタイヤの全面見直しをせざるを得なくなりました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            Step::ContractsIntro);
        break;
    case RegulationChange::Chassis:
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためシャーシの見直しを余儀なくされました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            Step::ContractsIntro);
        break;
    case RegulationChange::None:
        sayAndGoTo(g, "よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>",
                   Step::ContractsIntro);
        break;
    }
}

// The call: a team in debt loses its sponsor; otherwise the regulations may change.
void answerSponsorCall(Game& g) {
    if (sponsorWithdraws(g))
        sayAndGoTo(
            g,
            "大変です！スポンサーより採算が合わないので来シーズンの出資を取り止めたいとのお電話です！<次へ>",
            Step::SponsorWithdraws);
    else
        regulationDraw(g);
}

// The owner pleads with the sponsor himself; one time in five it agrees. The
// balance stays as it is either way.
void pleadWithSponsor(Game& g) {
    if (g.reseededDigit() < 2) {
        sayAndGoTo(g, "やりました！もう１シーズン様子を見てくださるとのことですね。<次へ>",
                   Step::ContractsIntro);
        speakAll(g, "よっし！チーフ見ててください。", "来シーズンで挽回するぞ！",
                 "俺がチームを引っ張るようになってやる。");
    } else {
        sayAndGoTo(g, "そうですか・・・。やはりだめですか・・・。<次へ>", Step::StartOver);
        speakAll(g, "まじかよ！", "・・・・。", "またチーム探しか・・・。");
    }
}

void askToQuit(Game& g) {
    if (g.ask("それでは終了いたします。お疲れ様でした。")) {
        g.host.endProgram();
        return;
    }
    int16_t& retries = g.mainVars.sponsorRetries;
    if (retries < 1) {
        sayAndGoTo(g, "今度こそ本当にさようなら。ありがとうございました。", Step::Farewell);
        return;
    }
    sayAndGoTo(
        g, "あと" + numberText(retries) + "回はスポンサーにお願いしてみてもいいかもしれませんね。",
        Step::SponsorWithdraws);
    retries = static_cast<int16_t>(retries - 1);
}

} // namespace

void registerSeasonEndSteps(Game& game) {
    game.steps.add({
        {Step::ThankForSeason, "thankForSeason", thankForSeason, {Step::FirstDriverFinalRank}},
        {Step::FirstDriverFinalRank,
         "firstDriverFinalRank",
         [](Game& g) { finalRanking(g, Subject::FirstDriver, Step::SecondDriverFinalRank); },
         {Step::SecondDriverFinalRank}},
        {Step::SecondDriverFinalRank,
         "secondDriverFinalRank",
         [](Game& g) { finalRanking(g, Subject::SecondDriver, Step::TestDriverFinalRank); },
         {Step::TestDriverFinalRank}},
        {Step::TestDriverFinalRank,
         "testDriverFinalRank",
         [](Game& g) { finalRanking(g, Subject::TestDriver, Step::IntroduceConstructorsRanking); },
         {Step::IntroduceConstructorsRanking}},
        {Step::IntroduceConstructorsRanking,
         "introduceConstructorsRanking",
         introduceConstructorsRanking,
         {Step::TeamFinalRank}},
        {Step::TeamFinalRank,
         "teamFinalRank",
         [](Game& g) { finalRanking(g, Subject::Team, Step::SetNextSeasonTarget); },
         {Step::SetNextSeasonTarget}},
        {Step::SetNextSeasonTarget,
         "setNextSeasonTarget",
         setNextSeasonTarget,
         {Step::ContractsAhead}},
        talkingStep(Step::ContractsAhead, "contractsAhead", "それでは来シーズンの契約・・・<次へ>",
                    Step::PhoneRings),
        talkingStep(Step::PhoneRings, "phoneRings", "Ru.Ru.Ru.Ru.・・・<次へ>", Step::AnswerPhone),
        talkingStep(Step::AnswerPhone, "answerPhone",
                    "あっ　電話のようです。ちょっと電話に出ますね。<次へ>",
                    Step::AnswerSponsorCall),
        {Step::AnswerSponsorCall,
         "answerSponsorCall",
         answerSponsorCall,
         {Step::SponsorWithdraws, Step::ContractsIntro}},
        talkingStep(Step::SponsorWithdraws, "sponsorWithdraws",
                    "オーナー自ら直接交渉してみてください。お願いします<次へ>。",
                    Step::PleadWithSponsor),
        {Step::PleadWithSponsor,
         "pleadWithSponsor",
         pleadWithSponsor,
         {Step::ContractsIntro, Step::StartOver}},
        talkingStep(Step::StartOver, "startOver",
                    "オーナー！また一からやり直しましょう！お待ちしてます。", Step::AskToQuit),
        // Yes ends the program; No offers the sponsor again while retries are left.
        {Step::AskToQuit, "askToQuit", askToQuit, {Step::Farewell, Step::SponsorWithdraws}},
        {Step::Farewell, "farewell", [](Game& g) { g.host.endProgram(); }, {}},
    });
}

} // namespace velora
