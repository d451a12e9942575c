#include "presentation/steps/StepCalendar.h"

#include "data/Tables.h"
#include "engine/GameWorld.h"
#include "presentation/steps/Step.h"

namespace velora {
namespace {

constexpr SeasonCalendar kBeforeRace{SeasonPhase::BeforeRace, AftermathStage::BackFromRace};
constexpr SeasonCalendar kSeasonOver{SeasonPhase::SeasonOver, AftermathStage::Done};

constexpr SeasonCalendar aftermathAt(AftermathStage next) {
    return {SeasonPhase::Aftermath, next};
}

bool within(int step, Step first, Step last) {
    return step >= stepNumber(first) && step <= stepNumber(last);
}

// The between-race report, from the first car's result to the rivals' news.
SeasonCalendar betweenRaces(int step, int round) {
    if (step == stepNumber(Step::FirstCarResult))
        return aftermathAt(AftermathStage::FirstCarPrize);
    if (step == stepNumber(Step::SecondCarResult))
        return aftermathAt(AftermathStage::SecondCarPrize);
    if (step <= stepNumber(Step::PresentNextRound))
        return round >= kRounds - 1 ? kSeasonOver : aftermathAt(AftermathStage::NextRound);
    return aftermathAt(AftermathStage::RivalDevelopment);
}

} // namespace

SeasonCalendar calendarAtStep(int step, int round) {
    if (within(step, Step::FirstCarResult, Step::ShowRivalDevelopment))
        return betweenRaces(step, round);
    // The season's end, up to the drivers' moves that open the next season, and the
    // sponsor's call.
    if (within(step, Step::ThankForSeason, Step::OpenDriverMoves) ||
        step >= stepNumber(Step::SponsorWithdraws))
        return kSeasonOver;
    // A new game, the season opening, the preparation for a race, the race itself
    // and next season's contracts: the round's race is still to come.
    return kBeforeRace;
}

void restoreCalendar(GameWorld& world) {
    world.calendar = calendarAtStep(world.state.dialogueStep, world.state.round);
}

} // namespace velora
