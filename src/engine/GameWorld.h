#pragma once
// The world the rules play in: the tables, the season's globals, the random
// generator and the race arrays. It holds no window, host or clock, so a copy of it
// can play on where nobody watches: the title odds play the rest of a season on
// thousands of such copies.
#include "data/GameState.h"
#include "data/Random.h"
#include "data/Tables.h"
#include "engine/race/RaceState.h"
#include "engine/season/SeasonCalendar.h"

#include <cstdint>

namespace velora {

struct GameWorld {
    explicit GameWorld(uint32_t seed = 0x50000) : random(seed) {}

    Tables tables;
    GameState state;
    Random random;
    RaceState race;
    SeasonCalendar calendar; // not saved: a loaded game works it out from its step

    TeamRecord& team(int index) { return tables.teams.at(index); }
    const TeamRecord& team(int index) const { return tables.teams.at(index); }
    DriverRecord& driver(int index) { return tables.drivers.at(index); }
    const DriverRecord& driver(int index) const { return tables.drivers.at(index); }
    TeamRecord& playerTeam() { return team(state.playerTeam); }
    // A team's current engine and tyre makers (their indices are held as doubles).
    int engineOf(int teamIndex) const;
    int tyreOf(int teamIndex) const;
};

} // namespace velora
