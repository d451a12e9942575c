#pragma once
// The real windows on Qt's offscreen platform, with real waits; questions are
// answered from a queue instead of a message box.
#include "QtHost.h"
#include "WindowManager.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/StartUp.h"
#include "presentation/steps/Step.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velora {

class TestHost : public QtHost {
public:
    std::deque<bool> answers;
    std::vector<std::string> questions;
    bool shortWaits = false; // for scenes played only to be looked at
    void pauseWithoutEvents(long) override {}
    std::function<void(int)> onWait; // told the running number of each wait
    int waitCount = 0;
    void waitMs(long ms) override {
        QtHost::waitMs(shortWaits ? std::min(ms, 1L) : ms);
        if (onWait)
            onWait(++waitCount);
    }
    std::vector<std::string> warnings; // beside each question put with a caution
    bool askYesNo(const std::string& q, const Caution& caution) override {
        warnings.push_back(caution.warning);
        if (realQuestions) {
            questions.push_back(q);
            return QtHost::askYesNo(q, caution);
        }
        return askYesNo(q);
    }
    bool realQuestions = false; // the real question box, answered by key presses
    bool askYesNo(const std::string& q) override {
        questions.push_back(q);
        if (realQuestions)
            return QtHost::askYesNo(q);
        bool a = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
};

struct Fixture : ::testing::Test {
    TestHost host;
    Game game{host};
    WindowManager windows{game};
    void SetUp() override { startUp(game, QCoreApplication::applicationDirPath().toStdString()); }

    void confirmUntil(Step step) {
        for (int i = 0; i < 200 && game.state.dialogueStep != stepNumber(step); ++i)
            game.click(main_screen::kConfirm);
    }

    // A new game played with short waits up to the first race's preparation: a team
    // bought, its drivers signed, the secretary's line ending in the race tag.
    void playToFirstRacePreparation() {
        host.shortWaits = true;
        confirmUntil(Step::BuyTeam);
        for (int i = 0; i < 3; ++i)
            game.click(main_screen::kTeamNext);
        host.answers = {true};
        game.click(main_screen::kConfirm);
        confirmUntil(Step::NegotiateFirstSeat);
        game.click(main_screen::kFirstDriverPrevious);
        host.answers = {true};
        game.click(main_screen::kConfirm);
        game.click(main_screen::kConfirm);
        game.click(main_screen::kSecondDriverPrevious);
        game.click(main_screen::kSecondDriverPrevious);
        host.answers = {true};
        game.click(main_screen::kConfirm);
        confirmUntil(Step::NegotiateTestSeat);
        game.click(main_screen::kTestDriverPrevious);
        host.answers = {true};
        game.click(main_screen::kConfirm);
        confirmUntil(Step::GoToFirstCircuit);
    }
};

} // namespace velora
