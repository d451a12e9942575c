#pragma once
// While the secretary reads out a sequence of announcements inside one press, the
// confirm button is locked and the status label turns yellow, so no second step
// can start during the pauses between the lines.
#include "Game.h"

namespace velora {

inline void showBusy(Game& game) {
    game.screens.main.setEnabled("Command23", false);
    game.screens.main.setBackColor("Label4", kYellow);
}

inline void showIdle(Game& game) {
    game.screens.main.setBackColor("Label4", kWhite);
    game.screens.main.setEnabled("Command23", true);
}

// Each line of such a sequence stays on screen for two seconds.
constexpr long kAnnouncementPauseMs = 2000;

} // namespace velora
