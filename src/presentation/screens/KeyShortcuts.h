#pragma once
// The keys that press the windows' buttons, with what each button does: the windows
// make the shortcuts from this table, and show the key and the action in the
// button's tooltip and to screen readers. Esc closes every window that only looks or
// sets (settings, points, race report, odds); the management screen and the race
// window are left by their own buttons.
#include "presentation/screens/ControlName.h"

#include <span>
#include <string_view>

namespace velora {

struct KeyShortcut {
    std::string_view form;
    ControlName control;
    std::string_view key;  // as Qt's key sequences read it: "Q", "F5", "Return"
    std::string_view what; // what the button does, for the tooltip
};

std::span<const KeyShortcut> keyShortcuts();

// The key as the tooltip shows it ("Enter" for Return).
std::string_view keyCaption(std::string_view key);

bool escapeCloses(std::string_view form);

} // namespace velora
