// Who is just ahead of, level with and just behind the player's team and drivers.
#include "presentation/management/StandingComparison.h"

#include "presentation/Game.h"
#include "presentation/management/Standings.h"

#include <functional>

namespace velora {
namespace {

// A gap this large is never taken as the nearest rival.
constexpr int kNoGap = 1000;

// Compares entry `subject` of the range 0..count-1 with every entry of it, by points.
void compareStanding(StandingResult& r, int subject, int count,
                     const std::function<int(int)>& points) {
    r.countAhead = r.countBehind = r.countTied = 0;
    r.aheadTieCount = r.behindTieCount = 0;
    int bestBehind = kNoGap;
    int bestAhead = -kNoGap;
    const int mine = points(subject);
    for (int i = 0; i < count; ++i) {
        const int gap = mine - points(i);
        if (gap > 0) {
            ++r.countBehind;
            if (gap < bestBehind) {
                r.nearestBehind = static_cast<int16_t>(i);
                bestBehind = gap;
            }
        } else if (gap == 0) {
            if (i != subject) {
                ++r.countTied;
                r.tied = static_cast<int16_t>(i);
            }
        } else {
            ++r.countAhead;
            if (gap > bestAhead) {
                r.nearestAhead = static_cast<int16_t>(i);
                bestAhead = gap;
            }
        }
    }
    // The subject is counted too; it never shares the nearest rivals' points.
    const int aheadPoints = points(r.nearestAhead);
    const int behindPoints = points(r.nearestBehind);
    for (int i = 0; i < count; ++i) {
        if (points(i) == behindPoints)
            ++r.behindTieCount;
        if (points(i) == aheadPoints)
            ++r.aheadTieCount;
    }
}

void compareDriver(Game& game, StandingResult& r, int driverIndex) {
    compareStanding(r, driverIndex, kDrivers,
                    [&](int d) { return game.driver(d).pointsHistory[0]; });
}

} // namespace

void compareTeamStanding(Game& game) {
    compareStanding(game.mainVars.standing.team, game.state.playerTeam, kTeams,
                    [&](int t) { return game.team(t).pointsHistory[0]; });
}

void compareFirstDriverStanding(Game& game) {
    compareDriver(game, game.mainVars.standing.firstDriver, game.playerTeam().firstDriver);
}

void compareSecondDriverStanding(Game& game) {
    compareDriver(game, game.mainVars.standing.secondDriver, game.playerTeam().secondDriver);
}

void compareTestDriverStanding(Game& game) {
    compareDriver(game, game.mainVars.standing.testDriver, game.playerTeam().testDriver);
}

} // namespace velora
