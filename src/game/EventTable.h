#pragma once
// Which routine answers which control. Each subsystem registers its handlers by
// window and control name; the windows and the script driver only forward events.
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

// The confirm button's steps: one handler per dialogueStep value.
class StepTable {
public:
    void on(int step, Handler handler) { steps_[step] = std::move(handler); }
    bool has(int step) const { return steps_.count(step) != 0; }
    // An unknown step does nothing.
    void run(Game& game, int step) const;

private:
    std::map<int, Handler> steps_;
};

} // namespace velora
