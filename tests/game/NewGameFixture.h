#pragma once
// A small world of our own for the new-game tests: plain names and round numbers,
// so each expected line and price can be worked out by hand, and the tests do not
// move when the opening world's tables are tuned.
#include "FakeHost.h"
#include "presentation/Game.h"
#include "presentation/screens/Forms.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/Step.h"

#include <gtest/gtest.h>
#include <string>

namespace velora::test {

class NewGameFixture : public ::testing::Test {
protected:
    FakeHost host;
    Game game{host};

    void SetUp() override {
        buildWorld();
        game.showForm(kMainForm);
    }

    void buildWorld() {
        Tables& t = game.tables;
        for (int i = 0; i < kTeamEntries; ++i) {
            t.teams[i].teamNo = static_cast<int16_t>(i);
            t.teams[i].name = i < kTeams ? "T" + std::to_string(i) : "";
            t.teams[i].engineHistory[0] = i < kTeams ? i : 0;
            t.teams[i].tyreMaker = i < kTeams ? i % kTyres : 0;
        }
        for (int i = 0; i < kEngineEntries; ++i) {
            t.engines[i].name = "E" + std::to_string(i);
            t.engines[i].price = static_cast<int16_t>(100 + 10 * i);
            t.engines[i].devFactor = 1.0;
        }
        for (int i = 0; i < kTyreEntries; ++i) {
            t.tyres[i].name = "Y" + std::to_string(i);
            t.tyres[i].price = 999; // never read: tyres are priced from 100
            t.tyres[i].devFactor = 1.0;
        }
        for (int i = 0; i < kDriverEntries; ++i) {
            DriverRecord& d = t.drivers[i];
            d.driverNo = static_cast<int16_t>(i);
            d.name = "D" + std::to_string(i);
            d.nationality = "N";
            d.straightFactor = 1.0;
            d.cornerFactor = 1.0;
            d.condition = 1.0;
        }
        for (int i = 0; i < kCourseEntries; ++i) {
            t.courses[i].country = "C" + std::to_string(i);
            t.courses[i].description = "course " + std::to_string(i);
        }
    }

    // A driver whose ability gap is exactly `gap` ten-thousandths (fee 150 - gap).
    void setGap(int driver, int gap) {
        DriverRecord& d = game.driver(driver);
        d.straightFactor = 1.0;
        d.cornerFactor = 1.0;
        d.condition = 1.0 + gap / 10000.0 + 1e-9; // a hair above, so Int lands on gap
    }

    ScreenModel& screen() { return game.screens.main; }
    const std::string& line() { return screen().text(main_screen::kSecretarySpeech); }
    bool press() { return game.click(main_screen::kConfirm); }
    bool click(MainControl control) { return game.click(control); }
    Step step() const { return static_cast<Step>(game.state.dialogueStep); }

    // Presses confirm until the step is `target` (the steps in between must not wait
    // for a choice); fails the test if it does not get there.
    void pressUntil(Step target) {
        for (int guard = 0; guard < 100 && step() != target; ++guard)
            ASSERT_TRUE(press()) << "confirm refused at " << step();
        ASSERT_EQ(step(), target);
    }

    // From the greeting to the purchase of `team` (the drivers next).
    void buyTeam(int team) {
        pressUntil(Step::BuyTeam);
        game.mainVars.teamCursor = static_cast<int16_t>(team);
        game.mainVars.selectionPending[kPendingTeam] = 0;
        host.answers.push_back(true);
        press(); // the purchase
        press(); // recorded
        ASSERT_EQ(step(), Step::DriversNext);
    }
};

} // namespace velora::test
