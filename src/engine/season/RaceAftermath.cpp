/*
 * Runs a race's aftermath as a sequence of stages kept in world.calendar. beginAftermath opens it
 * at BackFromRace, and each runAftermathStage call performs a stage only when it is the one due,
 * then moves the calendar on. perform says what a stage does and moveOn says where it leads. After
 * the last round's second prize the season ends, so NextRound and RivalDevelopment are skipped
 * there.
 */
#include "engine/season/RaceAftermath.h"

#include "data/Basic.h"
#include "engine/GameWorld.h"
#include "engine/team/Condition.h"
#include "engine/team/RivalDevelopment.h"
#include "engine/team/SeatExchanges.h"

#include <array>

namespace velora {
namespace {

// The points a finishing place brings, the only outcomes that are paid.
constexpr std::array<int16_t, 9> kPaidPoints = {10, 8, 6, 5, 4, 3, 2, 1, 0};

// The order matters: conditions drift before the rivals reseat, so the seating uses the drifted
// conditions.
void comeHome(GameWorld& world, DrawClock& clock) {
    driftConditions(world, clock);
    reorderRivalSeats(world);
    world.state.money = addInt16(world.state.money, kReturnMoney);
}

// Pays a car's prize and clears its outcome, so it is never paid twice.
void payPrize(GameWorld& world, int16_t& outcome) {
    world.state.money = addInt16(world.state.money, prizeMoney(outcome));
    outcome = 0;
}

bool lastRound(const GameWorld& world) {
    // The round counts from 0 and still names the race just run, since only NextRound moves it on;
    // the last race has round kRounds - 1.
    return world.state.round >= kRounds - 1;
}

void perform(GameWorld& world, DrawClock& clock, AftermathStage stage, const RivalStepTold& told) {
    switch (stage) {
    case AftermathStage::BackFromRace:
        comeHome(world, clock);
        break;
    case AftermathStage::FirstCarPrize:
        payPrize(world, world.state.racePoints1);
        break;
    case AftermathStage::SecondCarPrize:
        payPrize(world, world.state.racePoints2);
        break;
    case AftermathStage::NextRound:
        world.state.round = addInt16(world.state.round, 1);
        break;
    case AftermathStage::RivalDevelopment:
        developRivals(world, clock, told);
        break;
    case AftermathStage::Done:
        break;
    }
}

// The stage after `stage`; after the last round's prizes the season is over.
void moveOn(GameWorld& world, AftermathStage stage) {
    SeasonCalendar& c = world.calendar;
    if (stage == AftermathStage::SecondCarPrize && lastRound(world)) {
        c = {SeasonPhase::SeasonOver, AftermathStage::Done};
        return;
    }
    // This relies on the enum's declared order, in which each stage follows the one before it.
    c.nextStage = static_cast<AftermathStage>(static_cast<int>(stage) + 1);
    if (c.nextStage == AftermathStage::Done)
        c = {SeasonPhase::BeforeRace, AftermathStage::BackFromRace};
}

} // namespace

// Outcome 6 matches 6 and pays 60; kRetiredOutcome 11 matches no entry and pays 0.
int prizeMoney(int16_t outcome) {
    for (int16_t points : kPaidPoints)
        if (points == outcome)
            return 10 * points;
    return 0;
}

void beginAftermath(GameWorld& world) {
    world.calendar = {SeasonPhase::Aftermath, AftermathStage::BackFromRace};
}

bool runAftermathStage(GameWorld& world, DrawClock& clock, AftermathStage stage,
                       const RivalStepTold& told) {
    const SeasonCalendar& c = world.calendar;
    if (c.phase != SeasonPhase::Aftermath || c.nextStage != stage)
        return false;
    perform(world, clock, stage, told);
    moveOn(world, stage);
    return true;
}

void completeAftermath(GameWorld& world, DrawClock& clock) {
    // Each call runs the stage that is due and moves on, so the loop ends once the calendar is
    // back at BeforeRace or at SeasonOver; no rival steps are reported.
    while (world.calendar.phase == SeasonPhase::Aftermath)
        runAftermathStage(world, clock, world.calendar.nextStage);
}

} // namespace velora
