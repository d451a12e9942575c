#include "engine/team/RivalDevelopment.h"

#include "data/DrawClock.h"
#include "engine/GameWorld.h"

#include <cmath>

namespace velora {
namespace {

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

} // namespace

void developRivals(GameWorld& world, DrawClock& clock, const RivalStepTold& told) {
    for (int i = 0; i < kTeams; ++i) {
        if (i == world.state.playerTeam)
            continue;
        const RivalStep step = developRival(world, clock, i);
        if (told)
            told(i, step);
    }
}

} // namespace velora
