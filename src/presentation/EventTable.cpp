/*
 * Control handlers are kept in one map under a joined "form.control" text key, and window-event
 * handlers in a second map keyed by the form and the event. Registering the same key again
 * replaces the earlier handler. Each fire looks up the handler, calls a copy of it with the game,
 * and reports whether one was found.
 */
#include "presentation/EventTable.h"

#include "presentation/Game.h"

namespace velora {

// The form "main" and the control "ok" give the key "main.ok"; on and fire both build keys this
// way, so their keys match.
std::string EventTable::key(std::string_view form, std::string_view control) {
    std::string k(form);
    k += '.';
    k += control;
    return k;
}

void EventTable::on(std::string_view form, ControlName control, Handler handler) {
    handlers_[key(form, control.id)] = std::move(handler);
}

bool EventTable::fire(Game& game, std::string_view form, std::string_view control) const {
    auto it = handlers_.find(key(form, control));
    if (it == handlers_.end())
        return false;
    // A copy: the handler may wait, and other handlers may be registered meanwhile.
    Handler h = it->second;
    h(game);
    return true;
}

void EventTable::on(std::string_view form, WindowEvent event, Handler handler) {
    windowHandlers_[{std::string(form), event}] = std::move(handler);
}

bool EventTable::fire(Game& game, std::string_view form, WindowEvent event) const {
    auto it = windowHandlers_.find({std::string(form), event});
    if (it == windowHandlers_.end())
        return false;
    Handler h = it->second;
    h(game);
    return true;
}

} // namespace velora
