/*
 * Defines registerSettingsHandlers, which takes the game and registers no handler.
 */
#include "data/SettingsWindow.h"

#include "Game.h"

namespace velora {

void registerSettingsHandlers(Game&) {}

} // namespace velora
