#pragma once
// The host with real windows: waits are nested event loops ended by a timer, so the
// windows stay alive and the CPU idles; questions are message boxes.
#include "QuestionBox.h"
#include "presentation/Host.h"

#include <QWidget>

#include <functional>

namespace velora {

class QtHost : public Host {
public:
    // Gives the window a question should be centred on (the active game window).
    void setDialogParent(std::function<QWidget*()> parent) { dialogParent_ = std::move(parent); }
    // Closes every game window for good when the game ends.
    void setCloseAllWindows(std::function<void()> closeAll) { closeAll_ = std::move(closeAll); }

    void waitMs(long ms) override;
    void pauseWithoutEvents(long ms) override;
    bool askYesNo(const std::string& question) override;
    bool askYesNo(const std::string& question, const Caution& caution) override;
    double secondsSinceMidnight() override;
    void endProgram() override;

    bool ended() const { return ended_; }

private:
    bool ask(const std::string& question, QuestionBox::Answer enterAnswers,
             const std::string& warning);
    std::function<QWidget*()> dialogParent_;
    std::function<void()> closeAll_;
    bool ended_ = false;
};

} // namespace velora
