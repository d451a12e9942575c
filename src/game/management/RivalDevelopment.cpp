// The rivals' development between races, announced team by team.
#include "management/RivalDevelopment.h"

#include "Game.h"
#include "management/PaidAction.h"
#include "screens/MainScreenControls.h"

#include <cmath>

namespace velora {
namespace {

// The three kinds of work a rival can do in a week.
enum class RivalWork { Chassis, Tyres, Engine };

// 0 with probability 0.4, 1 and 2 with 0.3 each.
RivalWork drawRivalWork(Game& game) {
    const float draw = game.reseededDraw();
    // Example: a draw of 0.65 gives floor 6, and 6 % 3 is 0, so the work is Chassis.
    switch (static_cast<int>(std::floor(draw * 10.0f)) % 3) {
    case 0:
        return RivalWork::Chassis;
    case 1:
        return RivalWork::Tyres;
    default:
        return RivalWork::Engine;
    }
}

// A rival's step: a factor still above 1.0 improves; one already at or below 1.0
// is set back to exactly 1.0, a rival's car being complete at 1.0.
bool improveRival(double& factor, double step) {
    // One step can take the factor below 1.0: 1.05 less a devSkill of 0.1 gives 0.95. The next
    // call then sets it to 1.0 and reports the work complete.
    if (factor > 1.0) {
        factor -= step;
        return true;
    }
    factor = 1.0;
    return false;
}

std::string rivalNews(Game& game, int teamIndex) {
    const RivalWork work = drawRivalWork(game);
    TeamRecord& team = game.team(teamIndex);
    const DriverRecord& tester = game.driver(team.testDriver);
    const std::string& tn = team.name;
    const std::string& dn = tester.name;
    switch (work) {
    case RivalWork::Chassis:
        if (improveRival(team.chassisFactor, tester.devSkill))
            return tn + "の" + dn + "が" + "シャーシに改良を加えたそうです。";
        return tn + "の" + "シャーシの仕上がりは完璧とのことです。";
    case RivalWork::Tyres: {
        // The factor belongs to the tyre maker's record, so the change reaches every team using
        // that maker.
        TyreRecord& y = game.tables.tyres.at(game.tyreOf(teamIndex));
        if (improveRival(y.devFactor, tester.devSkill))
            return tn + "は" + dn + "が" + y.name + "と協力してタイヤに改良を加えたそうです。";
        return tn + "の" + y.name + "製タイヤは完璧とのことです。";
    }
    case RivalWork::Engine:
        break;
    }
    // The Engine case breaks out of the switch and is handled here.
    EngineRecord& e = game.tables.engines.at(game.engineOf(teamIndex));
    if (improveRival(e.devFactor, tester.devSkill))
        return tn + "は" + dn + "が" + e.name + "と協力してエンジンに改良を加えたそうです。";
    return tn + "の" + e.name + "エンジンの仕上がりは完璧とのことです。";
}

} // namespace

// Shows one line per rival, skipping the player's team, and waits kResultShowMs after each. The
// speech label is cleared after the last line.
void rivalDevelopmentNews(Game& game) {
    for (int i = 0; i < kTeams; ++i) {
        if (i == game.state.playerTeam)
            continue;
        game.screens.main.setText(main_screen::kTestDriverSpeech, rivalNews(game, i));
        game.waitMs(kResultShowMs);
    }
    game.screens.main.setText(main_screen::kTestDriverSpeech, "");
}

} // namespace velora
