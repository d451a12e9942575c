#pragma once
// A small race world for tests: the opening world with the player owning team 0
// (drivers 0 and 1, test driver 20), round 0, and a host whose waits are recorded.
#include "FakeHost.h"
#include "engine/World.h"
#include "presentation/Game.h"
#include "presentation/screens/RaceScreenControls.h"

#include <gtest/gtest.h>

namespace velora::test {

// The opening world with the player owning team 0, drivers 0 and 1 racing and
// driver 20 testing, in the first season at the given round.
inline void racePlayerTeamZero(Game& game, int16_t round) {
    TeamRecord& own = game.team(0);
    own.firstDriver = 0;
    own.secondDriver = 1;
    own.testDriver = 20;
    own.raceEntryFlag = 1;
    game.state.playerTeam = 0;
    game.state.round = round;
    game.state.season = 1;
    game.state.raceDriverNos = {0, 1, 0};
}

class RaceFixture : public ::testing::Test {
protected:
    FakeHost host;
    Game game{host};

    void SetUp() override {
        createWorld(game);
        racePlayerTeamZero(game, 0);
        game.race.courseNo = 0;
        game.race.totalLaps = game.tables.courses[0].laps;
        game.race.stepWait = 1200;
    }

    // Every car level: the same ratings, so only the draws decide.
    void makeCarsEqual() {
        for (int k = 0; k < 20; ++k) {
            DriverRecord& d = game.driver(k);
            d.straightFactor = d.cornerFactor = d.condition = 1.0;
            d.nationality = "ドイツ";
            d.battleRating = 800;
        }
        for (int t = 0; t < 10; ++t) {
            TeamRecord& team = game.team(t);
            team.chassisFactor = team.straightSetup = team.cornerSetup = 1.0;
            team.engineHistory[0] = 0;
            team.tyreMaker = 0;
        }
        game.tables.engines[0] = {0, "HANDA", 1.0, 1.0, 1.0};
        game.tables.tyres[0] = {0, "ブリッジ", 1.0, 1.0, 1.0};
    }

    // Puts the cars in order by rank with these totals, and the previous lap's places.
    void setOrder(const std::vector<int>& cars, const std::vector<long>& times) {
        for (size_t r = 0; r < cars.size(); ++r) {
            game.race.order[r] = static_cast<int16_t>(cars[r]);
            game.race.orderTime[r] = static_cast<double>(times[r]);
        }
    }
};

} // namespace velora::test

namespace velora::test {

// Records a control's text at every wait of the host, starting with wait `from`.
inline void recordAtWaits(FakeHost& host, Game& game, std::vector<std::string>& seen,
                          RaceControl control, size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
        host.duringWait[i] = [&game, &seen, control] {
            seen.push_back(game.screens.race.text(control));
        };
}

inline void queueDraw(Game& game, float draw, int times = 1) {
    for (int i = 0; i < times; ++i)
        game.random.queueDraws({draw});
}

} // namespace velora::test
