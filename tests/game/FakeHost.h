#pragma once
// A host for tests: waits advance a virtual clock and are recorded, questions are
// recorded and answered from a queue (No when the queue is empty), and actions can
// be scheduled to run inside a given wait, the way a player clicks during a pause.
#include "TypedNames.h"
#include "presentation/Game.h"
#include "presentation/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velora::test {

class FakeHost : public Host {
public:
    std::vector<long> waits;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    double clock = 36000.0; // 10:00:00
    bool ended = false;
    // Runs once inside the wait with this index (0 = the first wait).
    std::map<size_t, std::function<void()>> duringWait;

    void waitMs(long ms) override {
        size_t index = waits.size();
        waits.push_back(ms);
        if (ms > 0)
            clock += static_cast<double>(ms) / 1000.0;
        if (auto it = duringWait.find(index); it != duringWait.end()) {
            auto action = std::move(it->second);
            duringWait.erase(it);
            action();
        }
    }
    void pauseWithoutEvents(long ms) override { clock += static_cast<double>(ms) / 1000.0; }
    std::vector<std::string> warnings; // beside each question put with a caution
    bool askYesNo(const std::string& question, const Caution& caution) override {
        warnings.push_back(caution.warning);
        return askYesNo(question);
    }
    bool askYesNo(const std::string& question) override {
        questions.push_back(question);
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    double secondsSinceMidnight() override { return clock; }
    void endProgram() override { ended = true; }
};

} // namespace velora::test
