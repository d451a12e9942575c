/*
 * Switches every control named in a button set on the management screen on or off at once.
 */
#include "season/ButtonSets.h"

#include "Game.h"

namespace velora {

void setButtonsEnabled(Game& game, ButtonSet buttons, bool enabled) {
    for (std::string_view b : buttons)
        game.screens.main.setEnabled(b, enabled);
}

} // namespace velora
