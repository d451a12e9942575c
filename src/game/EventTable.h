#pragma once
// Which routine answers which control. Each subsystem registers its handlers by
// window and control name; the windows and the script driver only forward events.
#include "screens/ControlName.h"
#include "season/Step.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velora {

class Game;
using Handler = std::function<void(Game&)>;

// What happens to a window itself, apart from its controls.
enum class WindowEvent {
    Load,   // the window is loaded (again): its controls are back to their captions
    Unload, // the window is forgotten
};

class EventTable {
public:
    // A click, or a change of a combo, slider or text box (the model already holds the new value).
    void on(std::string_view form, ControlName control, Handler handler);
    // Runs the handler if there is one; returns whether there was.
    bool fire(Game& game, std::string_view form, std::string_view control) const;
    bool fire(Game& game, std::string_view form, ControlName control) const {
        return fire(game, form, control.id);
    }

    void on(std::string_view form, WindowEvent event, Handler handler);
    bool fire(Game& game, std::string_view form, WindowEvent event) const;

    // The window's close box does nothing: the owner leaves it by its own buttons.
    void refuseCloseBox(std::string_view form) { closeBoxRefused_.emplace(form); }
    bool refusesCloseBox(std::string_view form) const {
        return closeBoxRefused_.find(form) != closeBoxRefused_.end();
    }

private:
    static std::string key(std::string_view form, std::string_view control);
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::pair<std::string, WindowEvent>, Handler> windowHandlers_;
    std::set<std::string, std::less<>> closeBoxRefused_;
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
