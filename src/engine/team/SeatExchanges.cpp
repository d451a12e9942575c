#include "engine/team/SeatExchanges.h"

#include "engine/GameWorld.h"

#include <utility>

namespace velora {
namespace {

// The lap-time multiplier a driver brings: lower is faster.
double pace(const DriverRecord& d) {
    return d.straightFactor * d.condition * d.cornerFactor;
}

} // namespace

void exchangeDriverRecords(GameWorld& world, int a, int b) {
    if (a == b)
        return; // an entry exchanged with itself stays as it is
    std::swap(world.driver(a), world.driver(b));
}

void reorderRivalSeats(GameWorld& world) {
    for (int i = 0; i < kTeams; ++i) {
        if (i == world.state.playerTeam)
            continue;
        const TeamRecord& t = world.team(i);
        // One pass: the fastest of the three ends in front; the other two may stay unordered.
        if (pace(world.driver(t.secondDriver)) > pace(world.driver(t.testDriver)))
            exchangeDriverRecords(world, t.secondDriver, t.testDriver);
        if (pace(world.driver(t.firstDriver)) > pace(world.driver(t.secondDriver)))
            exchangeDriverRecords(world, t.firstDriver, t.secondDriver);
    }
}

} // namespace velora
