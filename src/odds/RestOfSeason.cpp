#include "odds/RestOfSeason.h"

#include "data/DrawClock.h"
#include "engine/GameWorld.h"
#include "engine/race/RaceRun.h"
#include "engine/race/RaceWeekend.h"
#include "engine/team/Condition.h"
#include "engine/team/PitPlanning.h"
#include "engine/team/RivalDevelopment.h"
#include "presentation/management/Pickers.h"
#include "presentation/steps/Step.h"

#include <algorithm>

namespace velora {

namespace {

// Whether the race of the current round has been run: from the first car's result
// until the next round is presented.
bool currentRoundRaced(const GameState& state) {
    const int step = state.dialogueStep;
    return step >= stepNumber(Step::FirstCarResult) && step <= stepNumber(Step::PresentNextRound);
}

int racesRun(const GameState& state) {
    const int step = state.dialogueStep;
    // The drivers' moves start the next season: its points are all zero, no race run.
    if (step > stepNumber(Step::OpenDriverMoves) && step < stepNumber(Step::SponsorWithdraws))
        return 0;
    // From the season's results on, every race is run.
    if (step >= stepNumber(Step::ThankForSeason))
        return kRounds;
    return std::clamp(state.round + (currentRoundRaced(state) ? 1 : 0), 0, kRounds);
}

} // namespace

int remainingRounds(const GameWorld& world) {
    return kRounds - racesRun(world.state);
}

bool rivalDevelopmentPending(const GameWorld& world) {
    const int step = world.state.dialogueStep;
    return remainingRounds(world) > 0 && step >= stepNumber(Step::FirstCarResult) &&
           step <= stepNumber(Step::ShowRivalDevelopment);
}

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
    if (rivalDevelopmentPending(world))
        developRivals(world, clock);
    for (int round = racesRun(world.state); round < kRounds; ++round) {
        world.state.round = static_cast<int16_t>(round);
        planSimulatedStops(world, clock);
        runRace(run);
        if (round == kRounds - 1)
            break; // the season's end follows: its moves belong to the next season
        // Back from every race: the drivers' condition drifts and the rivals seat
        // their fastest drivers in front, as the management screen does; the
        // secretary's report then shows the rivals' development of the week.
        driftConditions(world, clock);
        reorderRivalSeats(world);
        developRivals(world, clock);
    }
}

} // namespace velora
