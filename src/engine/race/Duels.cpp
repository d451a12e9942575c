#include "engine/race/Duels.h"

#include "data/Basic.h"
#include "engine/race/EventCodes.h"
#include "engine/race/RaceOrder.h"
#include "engine/race/RaceRun.h"

namespace velora {
namespace {

// Cars in the pits on this lap, or out of the race, never duel.
bool outOfTheFight(const RaceState& race, int car) {
    return race.pitRequest.at(car) || race.pittedNow.at(car) || race.carState.at(car) != 0;
}

} // namespace

void positionDuel(RaceRun& run, int rank) {
    RaceState& race = run.race();
    const Tables& tables = run.world.tables;
    const int a = race.order.at(rank - 1); // attacker: ahead on this lap's time
    const int b = race.order.at(rank);     // defender
    if (outOfTheFight(race, a) || outOfTheFight(race, b))
        return;
    const auto& before = race.positionHistory.at(race.lapNo);
    if (!(before.at(b) < before.at(a)))
        return;
    const float u1 = run.reseededDraw();
    const float u2 = run.reseededDraw();
    race.draw1 = u1;
    race.draw2 = u2;
    const double defender = tables.drivers.at(b).battleRating + u1;
    const double attacker = tables.drivers.at(a).battleRating + u2;
    const double margin = u1 * 1000.0f;
    const double ahead = orderTimeOf(race, rank - 1);
    if (attacker >= defender) {
        setShownTime(race, rank, ahead + margin); // the pass stands
        race.eventCode.at(b) = kPassedCode;
    } else {
        setShownTime(race, rank, ahead - margin); // held: shown ahead again
        race.eventCode.at(a) = kHeldBehindCode;
    }
}

} // namespace velora
