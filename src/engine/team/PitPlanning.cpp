#include "engine/team/PitPlanning.h"

#include "data/Basic.h"
#include "data/DrawClock.h"
#include "engine/GameWorld.h"

namespace velora {

double stintLength(int16_t laps, int16_t stops) {
    if (stops + 1 == 0)
        return 0; // no stint to split; never asked for by the plans
    return basicInt(static_cast<double>(laps) / (stops + 1));
}

void drawPitStopCount(GameWorld& world, DrawClock& clock, TeamRecord& team) {
    const float scaled = reseededDraw(world.random, clock) * 10.0f;
    team.pitPlanCount = static_cast<int16_t>(static_cast<int>(roundHalfEven(scaled)) % 3 + 1);
}

void planStops(GameWorld& world, DrawClock& clock, TeamRecord& team) {
    const int16_t laps = world.tables.courses.at(world.state.round).laps;
    const int n = team.pitPlanCount;
    const double stint = stintLength(laps, team.pitPlanCount);
    // The product is taken in single precision here, unlike Game::reseededDigit's
    // double: near a whole number the two can differ, so this draw keeps its own form.
    const int r = static_cast<int>(basicInt(reseededDraw(world.random, clock) * 10.0f)) % 3;
    if (n < 1 || n > 3)
        return;
    // Laps a smaller plan does not use are cleared, so an earlier race's stops never fire.
    team.pitLap1 = toInt16(stint + r);
    team.pitLap2 = n >= 2 ? toInt16(2 * stint + r) : 0;
    team.pitLap3 = n >= 3 ? toInt16(3 * stint + r) : 0;
}

void planRivalStops(GameWorld& world, DrawClock& clock) {
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& team = world.team(i);
        if (team.raceEntryFlag != 1)
            drawPitStopCount(world, clock, team);
    }
    for (int i = 0; i < kTeams; ++i)
        if (i != world.state.playerTeam)
            planStops(world, clock, world.team(i));
    if (world.state.playerTeam >= 0 && world.state.playerTeam < kTeams) {
        TeamRecord& own = world.playerTeam();
        own.pitLap1 = own.pitLap2 = own.pitLap3 = 0;
    }
}

} // namespace velora
