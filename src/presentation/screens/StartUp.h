#pragma once
#include <string>

namespace velora {

class Game;

// The splash's start-up: show the splash, build the opening world, keep the splash
// up for two seconds, then open the management screen.
void startUp(Game& game, const std::string& appFolder);

} // namespace velora
