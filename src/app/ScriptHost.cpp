#include "ScriptHost.h"

namespace velora {

void ScriptHost::waitMs(long ms) {
    if (ms <= 0)
        return;
    ++waits_;
    clockMs_ += static_cast<double>(ms);
    // Actions run in the order they were scheduled, each to completion.
    auto [first, last] = scheduled_.equal_range(waits_);
    std::vector<std::function<void()>> due;
    for (auto it = first; it != last; ++it)
        due.push_back(std::move(it->second));
    scheduled_.erase(first, last);
    for (auto& action : due)
        action();
    // One level only: an action inside a wait may wait in turn, but acts no further.
    if (insideWaits_ && !inWaitAction_) {
        inWaitAction_ = true;
        insideWaits_();
        inWaitAction_ = false;
    }
}

void ScriptHost::pauseWithoutEvents(long ms) {
    if (ms > 0)
        clockMs_ += static_cast<double>(ms);
}

bool ScriptHost::askYesNo(const std::string& question) {
    bool answer = false;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (answerSource_) {
        answer = answerSource_(question);
    } else if (automatic_ >= 0) {
        answer = automatic_ == 1;
    } else {
        unanswered_ = true; // the runner reports it as a script error
    }
    out_ << "? " << question << " -> " << (answer ? "yes" : "no") << '\n';
    return answer;
}

void ScriptHost::duringWait(long long waitNumber, std::function<void()> action) {
    scheduled_.emplace(waitNumber, std::move(action));
}

} // namespace velora
