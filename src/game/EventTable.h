#pragma once
// Which routine answers which control. Each subsystem registers its handlers by
// window and control name; the windows and the script driver only forward events.
#include "season/Step.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velora {

class Game;
using Handler = std::function<void(Game&)>;

class EventTable {
public:
    // A click, or a change of a combo, slider or text box (the model already holds the new value).
    void on(std::string_view form, std::string_view control, Handler handler);
    bool has(std::string_view form, std::string_view control) const;
    // Runs the handler if there is one; returns whether there was.
    bool fire(Game& game, std::string_view form, std::string_view control) const;

private:
    static std::string key(std::string_view form, std::string_view control);
    std::map<std::string, Handler, std::less<>> handlers_;
};

// One step of the confirm button: what it is called, what a press runs, and the
// steps a press may move to (staying on the same step is always allowed). A step
// without a handler is an exit: the game waits there for something other than the
// confirm button, and its successors say where it comes back.
struct StepEntry {
    Step step;
    const char* name;
    Handler handler;
    std::vector<Step> successors;
};

// The confirm button's steps: one handler per dialogueStep value.
class StepTable {
public:
    void add(StepEntry entry);
    void add(std::initializer_list<StepEntry> entries);
    bool has(int step) const;
    const StepEntry* find(int step) const;
    const std::map<int16_t, StepEntry>& entries() const { return steps_; }
    // An unknown step or an exit does nothing.
    void run(Game& game, int step) const;
    // Moves to a step the table does not declare as a successor, as "name -> number".
    // They are noted, not stopped: a player's game goes on, and the tests look here.
    const std::vector<std::string>& strayMoves() const { return strayMoves_; }

private:
    void checkMove(const Game& game, int from) const;

    std::map<int16_t, StepEntry> steps_;
    mutable std::vector<std::string> strayMoves_;
};

} // namespace velora
