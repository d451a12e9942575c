#pragma once
// What the benchmarks play in: a host whose waits take no time, and the opening
// world with the player owning team 0.
#include "engine/World.h"
#include "presentation/Game.h"
#include "presentation/Host.h"

namespace velora::bench {

class InstantHost : public Host {
public:
    double clock = 36000;
    void waitMs(long ms) override { clock += static_cast<double>(ms) / 1000.0; }
    void pauseWithoutEvents(long ms) override { clock += static_cast<double>(ms) / 1000.0; }
    bool askYesNo(const std::string&) override { return false; }
    double secondsSinceMidnight() override { return clock; }
    void endProgram() override {}
};

// The opening world, the player owning team 0 with drivers 0 and 1 and test driver 20.
inline void openWithTeamZero(Game& game) {
    createWorld(game);
    TeamRecord& own = game.team(0);
    own.secondDriver = 1;
    own.testDriver = 20;
    own.raceEntryFlag = 1;
    game.state.playerTeam = 0;
}

} // namespace velora::bench
