#pragma once
// The usual end of a step: the secretary's line, and the step the next press runs.
#include "Game.h"
#include "season/Secretary.h"

#include <string>

namespace velora {

inline void sayAndGoTo(Game& game, const std::string& line, int next) {
    say(game, line);
    game.state.dialogueStep = static_cast<int16_t>(next);
}

} // namespace velora
