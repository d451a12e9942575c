#pragma once
// What the player may still do while a sequence waits (the rivals' news, a
// development's result, the race between two of its steps): only what looks (the
// standings, the race report, the odds, the points window) and, in the race
// window, the orders, the skip and the game speed. Whatever would start another
// sequence or replace the game (the confirm and start buttons, the pickers, the
// development buttons, the settings with their load, save, renames and quit) waits
// until the sequence is over: a press inside the wait is refused.
#include <string_view>

namespace velora {

bool staysLiveDuringWaits(std::string_view form, std::string_view control);

// What the windows say beside a control pressed inside a wait.
inline constexpr std::string_view kBusyRefusal = "ただいま進行中です。終わってからもう一度どうぞ。";

} // namespace velora
