#pragma once
// Which routine answers which control. Each subsystem registers its handlers by
// window and control name; the windows and the script driver only forward events.
#include "presentation/Handler.h"
#include "presentation/screens/ControlName.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace velora {

// What happens to a window itself, apart from its controls.
enum class WindowEvent {
    Load,   // the window is loaded (again): its controls are back to their captions
    Unload, // the window is forgotten
    // The close box of a window that refuses it was pressed: the window may answer
    // with a word or a question (the management screen asks whether to quit).
    RefusedClose,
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

    // The window's close box does not close it: the owner leaves it by its own buttons,
    // or by what the window's RefusedClose handler offers.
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

} // namespace velora
