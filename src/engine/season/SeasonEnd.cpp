/*
 * Closes a season and opens the next. sponsorWithdraws judges the team's money, changeRegulations
 * may reset one kind of development factor with the world's random draws, and startNewSeason pays
 * the season money, moves every history back one season and puts the calendar at the first round's
 * race.
 */
#include "engine/season/SeasonEnd.h"

#include "data/Basic.h"
#include "data/DrawClock.h"
#include "engine/GameWorld.h"
#include "engine/season/SeasonCalendar.h"

#include <algorithm>

namespace velora {
namespace {

// Entries 0..18 move to 1..19; entry 20 is never written. Entry 0 keeps its value
// unless the caller resets it.
template <typename T> void shiftHistory(std::array<T, kHistoryLen>& history) {
    // copy_backward writes from the end first, so each overlapping entry is read before it is
    // overwritten.
    std::copy_backward(history.begin(), history.begin() + 19, history.begin() + 20);
}

// What a record entry of a season without a record holds.
const std::string kNoRecord = "0";

} // namespace

bool sponsorWithdraws(const GameWorld& world) {
    // Money of exactly zero is not debt.
    return world.state.money < 0;
}

RegulationChange changeRegulations(GameWorld& world, DrawClock& clock) {
    // Both draws are always taken, even when r brings no change, so every call uses two draws. r
    // is the first draw times ten, rounded down; only 0, 1 and 2 pick a change. For example, a
    // second draw of 0.5 gives a factor of 1.005.
    const int r = static_cast<int>(basicInt(reseededDraw(world.random, clock) * 10.0));
    const double factor = 1.0 + static_cast<double>(reseededDraw(world.random, clock)) / 100.0;
    switch (r) {
    case 0:
        for (int e = 0; e < kEngines; ++e)
            world.tables.engines[e].devFactor = factor;
        return RegulationChange::Engines;
    case 1:
        for (int y = 0; y < kTyres; ++y)
            world.tables.tyres[y].devFactor = factor;
        return RegulationChange::Tyres;
    case 2:
        for (int t = 0; t < kTeams; ++t)
            world.tables.teams[t].chassisFactor = factor;
        return RegulationChange::Chassis;
    default:
        return RegulationChange::None;
    }
}

void startNewSeason(GameWorld& world) {
    GameState& st = world.state;
    st.season = addInt16(st.season, 1);
    st.money = addInt16(st.money, kSeasonMoney);

    for (int t = 0; t < kTeams; ++t) {
        shiftHistory(world.team(t).pointsHistory);
        // Every team and driver starts the new season at zero points.
        world.team(t).pointsHistory[0] = 0;
    }
    for (int d = 0; d < kDrivers; ++d) {
        shiftHistory(world.driver(d).pointsHistory);
        world.driver(d).pointsHistory[0] = 0;
    }
    for (int t = 0; t < kTeams; ++t) {
        shiftHistory(world.team(t).recordHistory);
        world.team(t).recordHistory[0] = kNoRecord;
    }
    // The engine and team histories are not reset, so entry 0 keeps the value that was just copied
    // into entry 1.
    for (int t = 0; t < kTeams; ++t)
        shiftHistory(world.team(t).engineHistory); // this season's engine stays in entry 0
    for (int d = 0; d < kDrivers; ++d) {
        shiftHistory(world.driver(d).recordHistory);
        world.driver(d).recordHistory[0] = kNoRecord;
    }
    for (int d = 0; d < kDrivers; ++d)
        shiftHistory(world.driver(d).teamHistory); // this season's team stays in entry 0

    // Round 0 is the season's first round.
    st.round = 0;
    // The aftermath stage is reset as well, so the next race begins its aftermath from the start.
    world.calendar = {SeasonPhase::BeforeRace, AftermathStage::BackFromRace};
}

} // namespace velora
