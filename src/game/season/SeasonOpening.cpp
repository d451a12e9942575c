// Steps 90 to 110: the season opening, up to the way to the first circuit.
#include "season/Steps.h"

#include "Game.h"
#include "management/MainScreen.h"
#include "management/PitPlanning.h"
#include "season/ButtonSets.h"
#include "season/CoursePresentation.h"
#include "season/Secretary.h"
#include "season/StepEnding.h"

namespace velora {
namespace {

void openSeason(Game& game) {
    say(game, "チームの編成はこれで全て完了です！　いよいよ開幕戦です！<次へ>");
    clearDriverRemarks(game);
    setStep(game, 93);
}

// The first round is presented; the secretary's line names the drivers racing at home.
void presentFirstRound(Game& game) {
    askToSave(game);
    game.state.round = 0;
    presentCourse(game, 0);
    setStep(game, 95);
}

void explainIncome(Game& game) {
    if (game.isLoaded(kSettingsForm) && game.screens.settings.shown())
        game.unloadForm(kSettingsForm);
    say(game,
        "それでは毎回のレース前やレース結果によって得ることの出来る収入（i）を使ってレース準備を行ってください。<次へ>");
    setStep(game, 96);
}

void openPreparation(Game& game) {
    say(game,
        "それではレース準備が整いましたら「確認」を押してください。レース（予選・本戦）の開始となります。<<レース>>");
    setButtonsEnabled(game, kPreparationSet, true);
    setStep(game, 110);
}

// On Yes the race weekend takes over; the step stays 110 until the main screen
// comes back and starts the result report.
void goToCircuit(Game& game) {
    if (!game.ask("それではサーキットへ移動してよろしいですか？")) {
        setStep(game, 105);
        return;
    }
    say(game, "それではサーキットへ移動いたします。<次へ>");
    setButtonsEnabled(game, kPreparationSet, false);
    goToRaceWeekend(game);
}

} // namespace

void registerSeasonOpeningSteps(Game& game) {
    game.steps.on(90, openSeason);
    game.steps.on(93, presentFirstRound);
    game.steps.on(95, explainIncome);
    talkingStep(game, 96,
                "レース準備は全てテストドライバーと行うことになります。準備できる内容は、<次へ>",
                97);
    talkingStep(game, 97,
                "（そのままレースに引継がれる）ダウンフォースの設定とテスト走行（１０i）、<次へ>",
                98);
    talkingStep(game, 98, "他チームの成熟度の調査（１０i）、<次へ>", 99);
    talkingStep(game, 99, "シャーシ、エンジン、タイヤの開発となります。（１０i）<次へ>", 100);
    talkingStep(
        game, 100,
        "テストドライバーとともにレース準備を進めてください。テストドライバーもその内、成長していくはずです。<次へ>",
        102);
    talkingStep(game, 102,
                "尚、ご判断次第でテストドライバーをレースに出場させることも可能です。<次へ>", 105);
    game.steps.on(105, openPreparation);
    game.steps.on(110, goToCircuit);
}

} // namespace velora
