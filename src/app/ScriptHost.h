#pragma once
// The host of the script driver: a virtual clock that each wait advances, answers
// to questions from the script, and script commands that run inside a wait, the
// way a player clicks while the race goes on. A whole game replays identically in
// no wall time.
#include "presentation/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace velora {

class ScriptHost : public Host {
public:
    explicit ScriptHost(std::ostream& out) : out_(out) {}

    void waitMs(long ms) override;
    void pauseWithoutEvents(long ms) override;
    // A caution's warning is not written: scripts read the questions as the classic
    // game asked them.
    using Host::askYesNo;
    bool askYesNo(const std::string& question) override;
    double secondsSinceMidnight() override { return clockMs_ / 1000.0; }
    void endProgram() override { ended_ = true; }

    bool ended() const { return ended_; }
    long long waitsSoFar() const { return waits_; }
    // Queued answers are used first; then the automatic answer, if set.
    void queueAnswer(bool yes) { answers_.push_back(yes); }
    void setAutomaticAnswer(int answer) { automatic_ = answer; } // -1 none, 0 no, 1 yes
    // Random play: answers the questions no queued answer covers, and acts inside
    // waits. Cleared with empty functions.
    void setAnswerSource(std::function<bool(const std::string&)> source) {
        answerSource_ = std::move(source);
    }
    void setInsideWaits(std::function<void()> action) { insideWaits_ = std::move(action); }
    bool unanswered() const { return unanswered_; }
    // A new program run: pending actions and answers are dropped.
    void resetRun() {
        scheduled_.clear();
        answers_.clear();
        unanswered_ = false;
        ended_ = false;
    }
    // Runs the action inside the wait with this running number (counted from 1).
    void duringWait(long long waitNumber, std::function<void()> action);
    // Moves the clock on without a wait: runs started from one moment of a game can
    // go on with different clocks, and so with different draws.
    void moveClock(double ms) { clockMs_ += ms; }

private:
    std::ostream& out_;
    double clockMs_ = 10.0 * 3600 * 1000; // the game starts at ten in the morning
    long long waits_ = 0;
    std::deque<bool> answers_;
    int automatic_ = -1;
    bool unanswered_ = false;
    bool ended_ = false;
    std::multimap<long long, std::function<void()>> scheduled_;
    std::function<bool(const std::string&)> answerSource_;
    std::function<void()> insideWaits_;
    bool inWaitAction_ = false;
};

} // namespace velora
