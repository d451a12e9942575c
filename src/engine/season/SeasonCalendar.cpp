/*
 * Works out how far the season has got from the round counter and the calendar's phase and stage.
 */
#include "engine/season/SeasonCalendar.h"

#include "engine/GameWorld.h"

#include <algorithm>

namespace velora {

int racesRun(const GameWorld& world) {
    const SeasonCalendar& c = world.calendar;
    switch (c.phase) {
    case SeasonPhase::SeasonOver:
        return kRounds;
    case SeasonPhase::Aftermath:
        // Until the next round is presented, the round counter names the race just run.
        if (c.nextStage <= AftermathStage::NextRound)
            return std::clamp(world.state.round + 1, 0, kRounds);
        break;
    case SeasonPhase::BeforeRace:
        break;
    }
    return std::clamp<int>(world.state.round, 0, kRounds);
}

int remainingRounds(const GameWorld& world) {
    return kRounds - racesRun(world);
}

bool rivalDevelopmentPending(const GameWorld& world) {
    // This is never pending on the last round, because moveOn skips development there.
    return world.calendar.phase == SeasonPhase::Aftermath &&
           world.calendar.nextStage <= AftermathStage::RivalDevelopment &&
           remainingRounds(world) > 0;
}

} // namespace velora
