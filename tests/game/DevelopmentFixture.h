#pragma once
// A small world for the preparation panel's tests: the player owns team 2, whose
// test driver 25 develops by 0.0004 a step, with engine maker 10 and tyre maker 2,
// on round 3's course of 60 s of straights and 20 s of corners. The main screen is
// shown with the panel's controls enabled and 100 i in hand.
#include "FakeHost.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

namespace velora {

constexpr int kPlayer = 2;
constexpr int kTester = 25;
constexpr int kEngine = 10;
constexpr int kTyre = 2;
constexpr double kStep = 0.0004;

class DevelopmentTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    ScreenModel& screen = game.screens.main;

    void SetUp() override {
        game.showForm(kMainForm);
        GameState& st = game.state;
        st.playerTeam = kPlayer;
        st.money = 100;
        st.round = 3;
        TeamRecord& t = game.team(kPlayer);
        t.testDriver = kTester;
        t.engineHistory[0] = kEngine;
        t.tyreMaker = kTyre;
        t.chassisFactor = 1.004;
        t.straightSetup = 1.0;
        t.cornerSetup = 1.0;
        DriverRecord& d = game.driver(kTester);
        d.devSkill = kStep;
        d.teamHistory[0] = kPlayer;
        d.condition = 1.0;
        d.straightFactor = 1.0;
        d.cornerFactor = 1.0;
        game.tables.engines[kEngine] = {0, "ホンド", 1.0, 1.0, 1.006};
        game.tables.tyres[kTyre] = {0, "ミッシェル", 1.0, 1.0, 1.005};
        game.tables.courses[3] = {};
        game.tables.courses[3].courseNo = 3;
        game.tables.courses[3].straightMs = 60000;
        game.tables.courses[3].cornerMs = 20000;
        for (MainControl c :
             {main_screen::kDevelopChassis, main_screen::kDevelopEngine, main_screen::kDevelopTyres,
              main_screen::kTestRun, main_screen::kScout, main_screen::kScoutedTeam,
              main_screen::kSetupSlider})
            screen.setEnabled(c, true);
    }

public:
    double& chassis() { return game.team(kPlayer).chassisFactor; }
    double& engineDev() { return game.tables.engines[kEngine].devFactor; }
    double& tyreDev() { return game.tables.tyres[kTyre].devFactor; }
};

} // namespace velora
