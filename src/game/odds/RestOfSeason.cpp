#include "odds/RestOfSeason.h"

#include "GameWorld.h"
#include "data/DrawClock.h"
#include "season/Step.h"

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

void playRestOfSeason(GameWorld& world, DrawClock& clock) {
    (void)world;
    (void)clock;
}

} // namespace velora
