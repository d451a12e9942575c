#pragma once
// A small world for the season steps: ten named teams with their three drivers,
// named makers, and the player on team 2. The steps are run one press at a time.
#include "FakeHost.h"
#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/Step.h"
#include "presentation/steps/StepCalendar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velora::test {

struct SeasonWorld : ::testing::Test {
    FakeHost host;
    Game game{host};

    SeasonWorld() {
        Tables& t = game.tables;
        for (int i = 0; i < kDriverEntries; ++i) {
            t.drivers[i].driverNo = static_cast<int16_t>(i);
            t.drivers[i].name = "D" + numberText(i);
            t.drivers[i].condition = 1.0;
            t.drivers[i].straightFactor = 1.001 + 0.0007 * (i % 13);
            t.drivers[i].cornerFactor = 1.002 + 0.0003 * (i % 7);
        }
        for (int i = 0; i < kTeams; ++i) {
            TeamRecord& team = t.teams[i];
            team.name = "T" + numberText(i);
            team.firstDriver = static_cast<int16_t>(2 * i);
            team.secondDriver = static_cast<int16_t>(2 * i + 1);
            team.testDriver = static_cast<int16_t>(20 + i);
            for (int d : {2 * i, 2 * i + 1, 20 + i})
                t.drivers[d].teamHistory[0] = static_cast<int16_t>(i);
            team.engineHistory[0] = team.engineHistory[1] = i;
            team.tyreMaker = i % kTyres;
            team.chassisFactor = 1.0;
        }
        for (int e = 0; e < kEngineEntries; ++e) {
            t.engines[e].name = "E" + numberText(e);
            t.engines[e].devFactor = 1.0;
            t.engines[e].price = static_cast<int16_t>(100 + 10 * e);
        }
        for (int y = 0; y < kTyreEntries; ++y) {
            t.tyres[y].name = "Y" + numberText(y);
            t.tyres[y].devFactor = 1.0;
        }
        game.state.playerTeam = 2;
        game.state.season = 1;
        game.state.money = 100;
    }

    const std::string& line() const {
        return game.screens.main.text(main_screen::kSecretarySpeech);
    }
    const std::string& said(MainControl label) const { return game.screens.main.text(label); }
    bool enabled(MainControl control) const { return game.screens.main.enabled(control); }
    TeamRecord& player() { return game.playerTeam(); }

    Step step() const { return static_cast<Step>(game.state.dialogueStep); }

    // One press of the confirm button at the given step, the game placed there as a
    // loaded game would be (its calendar worked out from the step).
    void press(Step step) {
        game.state.dialogueStep = stepNumber(step);
        restoreCalendar(game);
        game.steps.run(game, stepNumber(step));
    }
    // Presses on from the current step.
    void pressOn() { game.steps.run(game, game.state.dialogueStep); }
};

} // namespace velora::test
