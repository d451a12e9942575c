#pragma once
// The one seam between the game and the platform. The game never waits, asks or
// reads the clock on its own: QtHost does it with real windows, ScriptHost with a
// virtual clock and scripted answers, and tests with fakes.
#include <string>

namespace velora {

class Host {
public:
    virtual ~Host() = default;

    // Lets other handlers run until ms milliseconds have passed; ms <= 0 returns at once.
    virtual void waitMs(long ms) = 0;

    // A pause in which nothing the player does is handled (the splash's closing
    // pause); the windows are still drawn.
    virtual void pauseWithoutEvents(long ms) = 0;

    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& question) = 0;

    // How a question that cannot be undone is put: a warning shown beneath it, and
    // No as the answer Enter gives. A host with nothing to show it on asks plainly.
    struct Caution {
        std::string warning;
    };
    virtual bool askYesNo(const std::string& question, const Caution& caution) {
        (void)caution;
        return askYesNo(question);
    }

    // The clock behind re-seeding, in seconds since midnight.
    virtual double secondsSinceMidnight() = 0;

    // The game is over: close every window and leave the event loop.
    virtual void endProgram() = 0;
};

} // namespace velora
