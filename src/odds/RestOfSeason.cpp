#include "odds/RestOfSeason.h"

#include "data/DrawClock.h"
#include "engine/GameWorld.h"
#include "engine/race/RaceRun.h"
#include "engine/race/RaceWeekend.h"
#include "engine/season/RaceAftermath.h"
#include "engine/team/PitPlanning.h"

namespace velora {
namespace {

// The rivals plan as before every race. Nobody calls the player's cars in here, so
// they stop as a rival's would, on a plan drawn by the same rule.
void planSimulatedStops(GameWorld& world, DrawClock& clock) {
    planRivalStops(world, clock);
    const int16_t own = world.state.playerTeam;
    if (own < 0 || own >= kTeams)
        return;
    drawPitStopCount(world, clock, world.team(own));
    planStops(world, clock, world.team(own));
}

} // namespace

void playRestOfSeason(GameWorld& world, DrawClock& clock) {
    RaceObserver nobody;
    RaceRun run{world, clock, nobody};
    // Whatever is left of the last race's aftermath comes first; the round counter
    // then names the next race to run.
    completeAftermath(world, clock);
    while (world.calendar.phase == SeasonPhase::BeforeRace && remainingRounds(world) > 0) {
        planSimulatedStops(world, clock);
        runRace(run);
        if (remainingRounds(world) == 0)
            break; // the season's end follows: the final points stand
        completeAftermath(world, clock);
    }
}

} // namespace velora
