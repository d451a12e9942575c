// The rivals' development between races, announced team by team.
#include "engine/team/RivalDevelopment.h"

#include "data/DrawClock.h"
#include "presentation/Game.h"
#include "presentation/management/PaidAction.h"
#include "presentation/screens/MainScreenControls.h"

#include <cmath>

namespace velora {
namespace {

enum class RivalWork { Chassis, Tyres, Engine };

// What a rival worked on, and whether it still had something to improve there.
struct RivalStep {
    RivalWork work;
    bool improved;
};

// 0 with probability 0.4, 1 and 2 with 0.3 each.
RivalWork drawRivalWork(GameWorld& world, DrawClock& clock) {
    const float draw = reseededDraw(world.random, clock);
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
    if (factor > 1.0) {
        factor -= step;
        return true;
    }
    factor = 1.0;
    return false;
}

// The rival's test driver improves what the draw picks by his development skill.
RivalStep developRival(GameWorld& world, DrawClock& clock, int teamIndex) {
    const RivalWork work = drawRivalWork(world, clock);
    TeamRecord& team = world.team(teamIndex);
    const double skill = world.driver(team.testDriver).devSkill;
    switch (work) {
    case RivalWork::Chassis:
        return {work, improveRival(team.chassisFactor, skill)};
    case RivalWork::Tyres:
        return {work,
                improveRival(world.tables.tyres.at(world.tyreOf(teamIndex)).devFactor, skill)};
    case RivalWork::Engine:
        break;
    }
    return {work,
            improveRival(world.tables.engines.at(world.engineOf(teamIndex)).devFactor, skill)};
}

std::string rivalNews(const GameWorld& world, int teamIndex, RivalStep step) {
    const TeamRecord& team = world.team(teamIndex);
    const std::string& tn = team.name;
    const std::string& dn = world.driver(team.testDriver).name;
    switch (step.work) {
    case RivalWork::Chassis:
        if (step.improved)
            return tn + "の" + dn + "が" + "シャーシに改良を加えたそうです。";
        return tn + "の" + "シャーシの仕上がりは完璧とのことです。";
    case RivalWork::Tyres: {
        const std::string& maker = world.tables.tyres.at(world.tyreOf(teamIndex)).name;
        if (step.improved)
            return tn + "は" + dn + "が" + maker + "と協力してタイヤに改良を加えたそうです。";
        return tn + "の" + maker + "製タイヤは完璧とのことです。";
    }
    case RivalWork::Engine:
        break;
    }
    const std::string& maker = world.tables.engines.at(world.engineOf(teamIndex)).name;
    if (step.improved)
        return tn + "は" + dn + "が" + maker + "と協力してエンジンに改良を加えたそうです。";
    return tn + "の" + maker + "エンジンの仕上がりは完璧とのことです。";
}

} // namespace

void developRivals(GameWorld& world, DrawClock& clock) {
    for (int i = 0; i < kTeams; ++i)
        if (i != world.state.playerTeam)
            developRival(world, clock, i);
}

void rivalDevelopmentNews(Game& game) {
    for (int i = 0; i < kTeams; ++i) {
        if (i == game.state.playerTeam)
            continue;
        const RivalStep step = developRival(game, game, i);
        game.screens.main.setText(main_screen::kTestDriverSpeech, rivalNews(game, i, step));
        game.waitMs(kResultShowMs);
    }
    game.screens.main.setText(main_screen::kTestDriverSpeech, "");
}

} // namespace velora
