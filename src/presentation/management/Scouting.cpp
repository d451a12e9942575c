/*
 * Grades a team's chassis, engine and tyres into A to E texts and shows them one at a time as a
 * paid scouting action on the main screen. Engine and tyre grades come from supplierRating of the
 * maker's factors; the chassis grade uses the team's own factor.
 */
#include "presentation/management/Scouting.h"

#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/PaidAction.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {

std::string chassisGradeText(double v) {
    if (v == 1.0)
        return "のシャーシは完璧です。（評価 A）";
    if (v < 1.003)
        return "のシャーシの完成度は高いようです。（評価 B）";
    if (v < 1.006)
        return "のシャーシはそこそこの出来ですね。（評価 C）";
    if (v < 1.009)
        return "のシャーシはまだまだですね。（評価 D）";
    return "のシャーシはひどすぎる。（評価 E）";
}

std::string engineGradeText(double h) {
    if (h <= 1.0)
        return "は完璧です。（評価 A）";
    if (h < 1.004)
        return "は完成度は高いようです。（評価 B）";
    if (h < 1.008)
        return "はそこそこの出来ですね。（評価 C）";
    if (h < 1.012)
        return "はまだまだですね。（評価 D）";
    return "はひどすぎる。（評価 E）";
}

std::string tyreGradeText(double h) {
    if (h == 1.0)
        return "は完璧です。（評価 A）";
    if (h < 1.003)
        return "の完成度は高いようです。（評価 B）";
    if (h < 1.006)
        return "はそこそこの出来ですね。（評価 C）";
    if (h < 1.009)
        return "はまだまだですね。（評価 D）";
    return "はひどすぎる。（評価 E）";
}

// Lower is better in every grade. Straight 1.002, corner 1.004 and development 1.001 give 1.003 ×
// 1.001 = 1.004003, an engine C and a tyre C.
double supplierRating(double straightFactor, double cornerFactor, double devFactor) {
    return (cornerFactor + straightFactor) / 2 * devFactor;
}

namespace {

void showFinding(Game& game, const std::string& text) {
    game.screens.main.setText(main_screen::kTestDriverSpeech, text);
    game.waitMs(kResultShowMs);
}

} // namespace

void scoutChosenTeam(Game& game) {
    ScreenModel& s = game.screens.main;
    const int k = s.get(main_screen::kScoutedTeam).listIndex;
    // The allowance check comes first, so when the action is not allowed the prompt to choose a
    // team is never shown.
    if (!paidActionAllowed(game))
        return;
    // A negative list index means no team is chosen; nothing is charged or counted.
    if (k < 0) {
        s.setText(main_screen::kTestDriverSpeech, "調査対象チームを選択してください。");
        return;
    }
    const TeamRecord& team = game.team(k);
    // The player's own team is spoken of as ours rather than by its name.
    const std::string who = k == game.state.playerTeam ? "私たちのチーム" : team.name;
    if (!fundsForPaidAction(game, main_screen::kSecretarySpeech))
        return;
    // Paid and counted before the first pause: a button pressed while the findings
    // are on screen must already see this action in the limit and in the funds.
    chargeDevelopmentFee(game);
    ++game.mainVars.developmentCount;

    // Each finding stays up for kResultShowMs before the next replaces it; the label is cleared
    // after the third.
    showFinding(game, who + chassisGradeText(team.chassisFactor));
    const EngineRecord& e = game.tables.engines.at(game.engineOf(k));
    showFinding(game,
                who + "のエンジン、" + e.name +
                    engineGradeText(supplierRating(e.straightFactor, e.cornerFactor, e.devFactor)));
    const TyreRecord& y = game.tables.tyres.at(game.tyreOf(k));
    showFinding(game,
                who + "のタイヤ、" + y.name +
                    tyreGradeText(supplierRating(y.straightFactor, y.cornerFactor, y.devFactor)));
    s.setText(main_screen::kTestDriverSpeech, "");
}

} // namespace velora
