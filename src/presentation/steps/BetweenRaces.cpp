// Steps 155 to 183: the between-race report.
#include "presentation/steps/BetweenRaces.h"

#include "data/Basic.h"
#include "engine/season/RaceAftermath.h"
#include "engine/team/PitPlanning.h"
#include "presentation/Game.h"
#include "presentation/management/ButtonSets.h"
#include "presentation/management/Development.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/RivalNews.h"
#include "presentation/management/Standings.h"
#include "presentation/race/RaceScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/CoursePresentation.h"
#include "presentation/steps/StandingLines.h"
#include "presentation/steps/StepEnding.h"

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
struct StandingGroup {
    Subject subject;
    Step ahead, tied, behind, next;
    const char *aheadName, *tiedName, *behindName;
};

constexpr StandingGroup kStandingGroups[] = {
    {Subject::Team, Step::TeamRivalAhead, Step::TeamRivalsLevel, Step::TeamRivalBehind,
     Step::ShowDriverPoints, "teamRivalAhead", "teamRivalsLevel", "teamRivalBehind"},
    {Subject::FirstDriver, Step::FirstDriverRivalAhead, Step::FirstDriverRivalsLevel,
     Step::FirstDriverRivalBehind, Step::SecondDriverRivalAhead, "firstDriverRivalAhead",
     "firstDriverRivalsLevel", "firstDriverRivalBehind"},
    {Subject::SecondDriver, Step::SecondDriverRivalAhead, Step::SecondDriverRivalsLevel,
     Step::SecondDriverRivalBehind, Step::TestDriverRivalAhead, "secondDriverRivalAhead",
     "secondDriverRivalsLevel", "secondDriverRivalBehind"},
    {Subject::TestDriver, Step::TestDriverRivalAhead, Step::TestDriverRivalsLevel,
     Step::TestDriverRivalBehind, Step::PrepareNextRace, "testDriverRivalAhead",
     "testDriverRivalsLevel", "testDriverRivalBehind"},
};

void addStandingGroup(Game& game, const StandingGroup& group) {
    const Subject subject = group.subject;
    const Step tied = group.tied, behind = group.behind, next = group.next;
    game.steps.add({
        {group.ahead,
         group.aheadName,
         [subject, tied](Game& g) {
             compareStanding(g, subject);
             sayAndGoTo(g, aheadLine(g, subject), tied);
         },
         {tied}},
        {tied,
         group.tiedName,
         [subject, behind](Game& g) { sayAndGoTo(g, tiedLine(g, subject), behind); },
         {behind}},
        {behind,
         group.behindName,
         [subject, next](Game& g) { sayAndGoTo(g, behindLine(g, subject), next); },
         {next}},
    });
}

void showOurPoints(Game& g) {
    ScreenModel& s = g.screens.main;
    const std::string& team = g.playerTeam().name;
    if (g.state.round == kLastRound) {
        s.setPicture(main_screen::kCoursePicture, g.picture("f20.ico"));
        s.setText(main_screen::kRoundTitle, "シーズン結果発表");
        s.setText(main_screen::kCourseText, "");
        sayAndGoTo(g, "それでは私たち、" + team + "の今シーズンの結果を見てみましょう。<次へ>",
                   Step::ThankForSeason);
    } else {
        sayAndGoTo(g, "私たち、" + team + "の現在の獲得ポイントを確認しましょう。<次へ>",
                   Step::ShowConstructorPoints);
    }
    clearDriverRemarks(g);
}

void showConstructorPoints(Game& g) {
    listConstructorPoints(g, 0);
    sayAndGoTo(g, "現在のコンストラクターズポイントです。<次へ>", Step::TeamRivalAhead);
}

void showDriverPoints(Game& g) {
    sayAndGoTo(g, "次にドライバーズポイントです。<次へ>", Step::FirstDriverRivalAhead);
    listDriverPoints(g, 0);
}

void prepareNextRace(Game& g) {
    sayAndGoTo(g, "それでは次のレースの準備をしましょう。<次へ>", Step::PresentNextRound);
}

void presentNextRound(Game& g) {
    askToSave(g);
    g.screens.main.setText(main_screen::kSeasonHeader, numberText(g.state.season) + "年目");
    runAftermathStage(g, g, AftermathStage::NextRound);
    presentCourse(g, g.state.round); // ends with the home drivers' line
    g.state.dialogueStep = stepNumber(Step::RivalNewsIntro);
}

void rivalNewsIntro(Game& g) {
    sayAndGoTo(g, "まずは他のチームの現在の活動状況を収集しました。見てみましょう。<次へ>",
               Step::ShowRivalDevelopment);
}

void showRivalDevelopment(Game& g) {
    BusyIndication busy(g);
    rivalDevelopmentNews(g);
    sayAndGoTo(g, "我々も負けてはいられませんね。<次へ>", Step::AwaitPreparation);
}

void awaitPreparation(Game& g) {
    sayAndGoTo(
        g, "では、ご指示お願いいたします。レースまでの準備が済みましたらまたお呼びください。<準備>",
        Step::LeaveForRace);
    enablePreparation(g);
}

void leaveForRace(Game& g) {
    clearDriverRemarks(g);
    if (!g.ask("それではサーキットへ移動してよろしいですか？"))
        return; // the owner goes on preparing
    sayAndGoTo(g, "それではレースにまいります。<次へ>", Step::AtRace);
    lockPreparation(g);
    goToRaceWeekend(g);
}

} // namespace

void registerBetweenRaceSteps(Game& game) {
    game.steps.add({
        {Step::ShowOurPoints,
         "showOurPoints",
         showOurPoints,
         {Step::ShowConstructorPoints, Step::ThankForSeason}},
        {Step::ShowConstructorPoints,
         "showConstructorPoints",
         showConstructorPoints,
         {Step::TeamRivalAhead}},
        {Step::ShowDriverPoints,
         "showDriverPoints",
         showDriverPoints,
         {Step::FirstDriverRivalAhead}},
        {Step::PrepareNextRace, "prepareNextRace", prepareNextRace, {Step::PresentNextRound}},
        {Step::PresentNextRound, "presentNextRound", presentNextRound, {Step::RivalNewsIntro}},
        {Step::RivalNewsIntro, "rivalNewsIntro", rivalNewsIntro, {Step::ShowRivalDevelopment}},
        {Step::ShowRivalDevelopment,
         "showRivalDevelopment",
         showRivalDevelopment,
         {Step::AwaitPreparation}},
        {Step::AwaitPreparation, "awaitPreparation", awaitPreparation, {Step::LeaveForRace}},
        {Step::LeaveForRace, "leaveForRace", leaveForRace, {Step::AtRace}},
        // No press runs while the race is on: the main screen comes back with the
        // first car's result.
        {Step::AtRace, "atRace", nullptr, {Step::FirstCarResult}},
    });
    for (const StandingGroup& group : kStandingGroups)
        addStandingGroup(game, group);
}

} // namespace velora
