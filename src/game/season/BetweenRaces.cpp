// Steps 155 to 183: the between-race report.
#include "season/Steps.h"

#include "Game.h"
#include "data/Basic.h"
#include "management/Development.h"
#include "management/MainScreen.h"
#include "management/PitPlanning.h"
#include "management/RivalDevelopment.h"
#include "management/Standings.h"
#include "screens/MainScreenControls.h"
#include "season/ButtonSets.h"
#include "season/CoursePresentation.h"
#include "season/StandingLines.h"
#include "season/StepEnding.h"

#include <string_view>

namespace velora {
namespace {

constexpr int kLastRound = kRounds - 1;

// While preparing the next race the owner may also ask the drivers.
void enablePreparation(Game& game) {
    setButtonsEnabled(game, kConditionAndCareer, true);
    setButtonsEnabled(game, kPreparationSet, true);
}

// On the way to the circuit only the standings choosers (the set's last two) stay usable.
void lockPreparation(Game& game) {
    setButtonsEnabled(game, kConditionAndCareer, false);
    setButtonsEnabled(game, ButtonSet(kPreparationSet).first(kPreparationSet.size() - 2), false);
}

// A standings group is three presses: the rival ahead, the rivals level, the rival
// behind. The comparison is made once, at the first press of the group.
void registerStandingGroup(Game& game, Subject subject, int ahead, int tied, int behind, int next) {
    game.steps.on(ahead, [subject, tied](Game& g) {
        compareStanding(g, subject);
        sayAndGoTo(g, aheadLine(g, subject), tied);
    });
    game.steps.on(tied,
                  [subject, behind](Game& g) { sayAndGoTo(g, tiedLine(g, subject), behind); });
    game.steps.on(behind,
                  [subject, next](Game& g) { sayAndGoTo(g, behindLine(g, subject), next); });
}

void step155(Game& g) {
    ScreenModel& s = g.screens.main;
    const std::string& team = g.playerTeam().name;
    if (g.state.round == kLastRound) {
        s.setPicture(main_screen::kCoursePicture, g.picture("f20.ico"));
        s.setText(main_screen::kRoundTitle, "シーズン結果発表");
        s.setText(main_screen::kCourseText, "");
        sayAndGoTo(g, "それでは私たち、" + team + "の今シーズンの結果を見てみましょう。<次へ>",
                   200);
    } else {
        sayAndGoTo(g, "私たち、" + team + "の現在の獲得ポイントを確認しましょう。<次へ>", 157);
    }
    clearDriverRemarks(g);
}

void step157(Game& g) {
    constPoints(g, 0);
    sayAndGoTo(g, "現在のコンストラクターズポイントです。<次へ>", 160);
}

void step164(Game& g) {
    sayAndGoTo(g, "次にドライバーズポイントです。<次へ>", 165);
    driversPoints(g, 0);
}

void step177(Game& g) {
    sayAndGoTo(g, "それでは次のレースの準備をしましょう。<次へ>", 178);
}

void step178(Game& g) {
    askToSave(g);
    g.screens.main.setText(main_screen::kSeasonHeader, numberText(g.state.season) + "年目");
    g.state.round = addInt16(g.state.round, 1);
    presentCourse(g, g.state.round); // ends with the home drivers' line
    g.state.dialogueStep = 179;
}

void step179(Game& g) {
    sayAndGoTo(g, "まずは他のチームの現在の活動状況を収集しました。見てみましょう。<次へ>", 180);
}

void step180(Game& g) {
    BusyIndication busy(g);
    rivalDevelopmentNews(g);
    sayAndGoTo(g, "我々も負けてはいられませんね。<次へ>", 182);
}

void step182(Game& g) {
    sayAndGoTo(
        g, "では、ご指示お願いいたします。レースまでの準備が済みましたらまたお呼びください。<準備>",
        183);
    enablePreparation(g);
}

void step183(Game& g) {
    clearDriverRemarks(g);
    if (!g.ask("それではサーキットへ移動してよろしいですか？"))
        return; // the owner goes on preparing
    sayAndGoTo(g, "それではレースにまいります。<次へ>", 184);
    lockPreparation(g);
    // 184 has no step: the main screen comes back from the race with 150.
    goToRaceWeekend(g);
}

} // namespace

void registerBetweenRaceSteps(Game& game) {
    game.steps.on(155, step155);
    game.steps.on(157, step157);
    registerStandingGroup(game, Subject::Team, 160, 161, 162, 164);
    game.steps.on(164, step164);
    registerStandingGroup(game, Subject::FirstDriver, 165, 166, 167, 169);
    registerStandingGroup(game, Subject::SecondDriver, 169, 170, 173, 174);
    registerStandingGroup(game, Subject::TestDriver, 174, 175, 176, 177);
    game.steps.on(177, step177);
    game.steps.on(178, step178);
    game.steps.on(179, step179);
    game.steps.on(180, step180);
    game.steps.on(182, step182);
    game.steps.on(183, step183);
}

} // namespace velora
