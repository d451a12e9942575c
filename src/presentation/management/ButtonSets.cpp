/*
 * Switches every button of a set on or off on the management screen, in the set's order.
 */
#include "presentation/management/ButtonSets.h"

#include "presentation/Game.h"

namespace velora {

void setButtonsEnabled(Game& game, ButtonSet buttons, bool enabled) {
    for (ControlName b : buttons)
        game.screens.main.setEnabled(b, enabled);
}

} // namespace velora
