// Steps 90 to 110: the season opening, up to the way to the first circuit.
#include "presentation/steps/SeasonOpening.h"

#include "engine/team/PitPlanning.h"
#include "presentation/Game.h"
#include "presentation/management/ButtonSets.h"
#include "presentation/management/MainScreen.h"
#include "presentation/race/RaceScreen.h"
#include "presentation/steps/CoursePresentation.h"
#include "presentation/steps/Secretary.h"
#include "presentation/steps/StepEnding.h"

namespace velora {
namespace {

void openSeason(Game& game) {
    say(game, "チームの編成はこれで全て完了です！　いよいよ開幕戦です！<次へ>");
    clearDriverRemarks(game);
}

// The first round is presented; the secretary's line names the drivers racing at home.
void presentFirstRound(Game& game) {
    askToSave(game);
    game.state.round = 0;
    presentCourse(game, 0);
}

void explainIncome(Game& game) {
    if (game.isLoaded(kSettingsForm) && game.screens.settings.shown())
        game.unloadForm(kSettingsForm);
    say(game,
        "それでは毎回のレース前やレース結果によって得ることの出来る収入（i）を使ってレース準備を行ってください。<次へ>");
}

void openPreparation(Game& game) {
    say(game,
        "それではレース準備が整いましたら「確認」を押してください。レース（予選・本戦）の開始となります。<<レース>>");
    setButtonsEnabled(game, kPreparationSet, true);
}

// On Yes the race weekend takes over; the step stays 110 until the main screen
// comes back and starts the result report (`results`, where the race comes back).
NextStep goToFirstCircuit(Game& game, Step notYet, Step /*results*/) {
    if (!game.ask("それではサーキットへ移動してよろしいですか？"))
        return notYet;
    say(game, "それではサーキットへ移動いたします。<次へ>");
    setButtonsEnabled(game, kPreparationSet, false);
    goToRaceWeekend(game);
    return kStay;
}

} // namespace

void registerSeasonOpeningSteps(Game& game) {
    game.steps.add({
        moveOn(Step::OpenSeason, openSeason, Step::PresentFirstRound),
        moveOn(Step::PresentFirstRound, presentFirstRound, Step::ExplainIncome),
        moveOn(Step::ExplainIncome, explainIncome, Step::PreparationIntro),
        talkingStep(
            Step::PreparationIntro,
            "レース準備は全てテストドライバーと行うことになります。準備できる内容は、<次へ>",
            Step::DownforceAndTesting),
        talkingStep(
            Step::DownforceAndTesting,
            "（そのままレースに引継がれる）ダウンフォースの設定とテスト走行（１０i）、<次へ>",
            Step::RivalSurvey),
        talkingStep(Step::RivalSurvey, "他チームの成熟度の調査（１０i）、<次へ>",
                    Step::Development),
        talkingStep(Step::Development,
                    "シャーシ、エンジン、タイヤの開発となります。（１０i）<次へ>",
                    Step::PrepareWithTestDriver),
        talkingStep(
            Step::PrepareWithTestDriver,
            "テストドライバーとともにレース準備を進めてください。テストドライバーもその内、成長していくはずです。<次へ>",
            Step::TestDriverMayRace),
        talkingStep(Step::TestDriverMayRace,
                    "尚、ご判断次第でテストドライバーをレースに出場させることも可能です。<次へ>",
                    Step::OpenPreparation),
        moveOn(Step::OpenPreparation, openPreparation, Step::GoToFirstCircuit),
        // On Yes the step stays while the race runs; the main screen comes back with
        // the first car's result.
        choose(Step::GoToFirstCircuit, goToFirstCircuit, Step::OpenPreparation,
               Step::FirstCarResult),
    });
}

} // namespace velora
