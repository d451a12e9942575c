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

// Round indices start at 0, so round kRounds - 1 is the season's final round. On that round,
// showOurPoints turns to the season results.
constexpr int kLastRound = kRounds - 1;

// While preparing the next race the owner may also ask the drivers.
void enablePreparation(Game& game) {
    setButtonsEnabled(game, kConditionAndCareer, true);
    setButtonsEnabled(game, kPreparationSet, true);
}

// On the way to the circuit only the standings choosers (the set's last two) stay usable.
void lockPreparation(Game& game) {
    setButtonsEnabled(game, kConditionAndCareer, false);
    // first(size - 2) covers every button but the last two, so only those two stay enabled. For
    // example, a set of six disables its first four.
    setButtonsEnabled(game, ButtonSet(kPreparationSet).first(kPreparationSet.size() - 2), false);
}

// A standings group is three presses: the rival ahead, the rivals level, the rival
// behind. The comparison is made once, at the first press of the group.
struct StandingGroup {
    Subject subject;
    // next is the step that the group's third press leads to.
    Step ahead, tied, behind, next;
};

// The groups run team, first, second and test driver. The team group leads to the driver points,
// each driver group leads into the next, and the test driver's group ends at PrepareNextRace.
constexpr StandingGroup kStandingGroups[] = {
    {Subject::Team, Step::TeamRivalAhead, Step::TeamRivalsLevel, Step::TeamRivalBehind,
     Step::ShowDriverPoints},
    {Subject::FirstDriver, Step::FirstDriverRivalAhead, Step::FirstDriverRivalsLevel,
     Step::FirstDriverRivalBehind, Step::SecondDriverRivalAhead},
    {Subject::SecondDriver, Step::SecondDriverRivalAhead, Step::SecondDriverRivalsLevel,
     Step::SecondDriverRivalBehind, Step::TestDriverRivalAhead},
    {Subject::TestDriver, Step::TestDriverRivalAhead, Step::TestDriverRivalsLevel,
     Step::TestDriverRivalBehind, Step::PrepareNextRace},
};

// Adds the group's three chained presses. Each lambda holds its own copy of the subject, not a
// reference into the table.
void addStandingGroup(Game& game, const StandingGroup& group) {
    const Subject subject = group.subject;
    game.steps.add({
        moveOn(
            group.ahead,
            [subject](Game& g) {
                // The tied and behind presses reuse what this comparison leaves, so it runs only
                // on the first press.
                compareStanding(g, subject);
                say(g, aheadLine(g, subject));
            },
            group.tied),
        moveOn(
            group.tied, [subject](Game& g) { say(g, tiedLine(g, subject)); }, group.behind),
        moveOn(
            group.behind, [subject](Game& g) { say(g, behindLine(g, subject)); }, group.next),
    });
}

// Picks one of two steps. On the last round it puts up the season-results heading and leads to
// seasonResults (ThankForSeason as registered). Otherwise it leads to nextReport
// (ShowConstructorPoints).
NextStep showOurPoints(Game& g, Step nextReport, Step seasonResults) {
    ScreenModel& s = g.screens.main;
    const std::string& team = g.playerTeam().name;
    NextStep next;
    if (g.state.round == kLastRound) {
        s.setPicture(main_screen::kCoursePicture, g.picture("f20.ico"));
        s.setText(main_screen::kRoundTitle, "シーズン結果発表");
        s.setText(main_screen::kCourseText, "");
        next =
            sayAndGoTo(g, "それでは私たち、" + team + "の今シーズンの結果を見てみましょう。<次へ>",
                       seasonResults);
    } else {
        next = sayAndGoTo(g, "私たち、" + team + "の現在の獲得ポイントを確認しましょう。<次へ>",
                          nextReport);
    }
    // Runs after either line and does not change the step returned.
    clearDriverRemarks(g);
    return next;
}

void showConstructorPoints(Game& g) {
    listConstructorPoints(g, 0);
    say(g, "現在のコンストラクターズポイントです。<次へ>");
}

void showDriverPoints(Game& g) {
    say(g, "次にドライバーズポイントです。<次へ>");
    listDriverPoints(g, 0);
}

void presentNextRound(Game& g) {
    // The save offer comes before the NextRound aftermath stage runs.
    askToSave(g);
    g.screens.main.setText(main_screen::kSeasonHeader, numberText(g.state.season) + "年目");
    runAftermathStage(g, g, AftermathStage::NextRound);
    presentCourse(g, g.state.round); // ends with the home drivers' line
}

void showRivalDevelopment(Game& g) {
    // The busy indication lasts until the function returns, covering both the news and the line.
    BusyIndication busy(g);
    rivalDevelopmentNews(g);
    say(g, "我々も負けてはいられませんね。<次へ>");
}

void awaitPreparation(Game& g) {
    say(g,
        "では、ご指示お願いいたします。レースまでの準備が済みましたらまたお呼びください。<準備>");
    enablePreparation(g);
}

// Only a yes leaves. lockPreparation runs before goToRaceWeekend, so the preparation buttons are
// already off when the weekend starts.
NextStep leaveForRace(Game& g, Step atRace) {
    clearDriverRemarks(g);
    if (!g.ask("それではサーキットへ移動してよろしいですか？"))
        return kStay; // the owner goes on preparing
    say(g, "それではレースにまいります。<次へ>");
    lockPreparation(g);
    goToRaceWeekend(g);
    return atRace;
}

} // namespace

// In this flow, ShowOurPoints leads to the constructor points, the team group, the driver points
// and the three driver groups. After those come preparation, the rival news, the wait for the
// owner and the departure.
void registerBetweenRaceSteps(Game& game) {
    game.steps.add({
        choose(Step::ShowOurPoints, showOurPoints, Step::ShowConstructorPoints,
               Step::ThankForSeason),
        moveOn(Step::ShowConstructorPoints, showConstructorPoints, Step::TeamRivalAhead),
        moveOn(Step::ShowDriverPoints, showDriverPoints, Step::FirstDriverRivalAhead),
        talkingStep(Step::PrepareNextRace, "それでは次のレースの準備をしましょう。<次へ>",
                    Step::PresentNextRound),
        moveOn(Step::PresentNextRound, presentNextRound, Step::RivalNewsIntro),
        talkingStep(Step::RivalNewsIntro,
                    "まずは他のチームの現在の活動状況を収集しました。見てみましょう。<次へ>",
                    Step::ShowRivalDevelopment),
        moveOn(Step::ShowRivalDevelopment, showRivalDevelopment, Step::AwaitPreparation),
        moveOn(Step::AwaitPreparation, awaitPreparation, Step::LeaveForRace),
        choose(Step::LeaveForRace, leaveForRace, Step::AtRace),
        // No press runs while the race is on: the main screen comes back with the
        // first car's result.
        exitTo(Step::AtRace, Step::FirstCarResult),
    });
    // Three steps per group, twelve in all.
    for (const StandingGroup& group : kStandingGroups)
        addStandingGroup(game, group);
}

} // namespace velora
