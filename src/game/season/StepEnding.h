#pragma once
// The usual end of a step: the secretary's line, and the step the next press runs.
#include "Game.h"
#include "season/Secretary.h"

#include <string>

namespace velora {

inline void setStep(Game& game, int step) {
    game.state.dialogueStep = static_cast<int16_t>(step);
}

inline void sayAndGoTo(Game& game, const std::string& line, int next) {
    say(game, line);
    setStep(game, next);
}

// Registers a step that only talks and moves on.
inline void talkingStep(Game& game, int step, const char* text, int next) {
    game.steps.on(step, [text, next](Game& g) { sayAndGoTo(g, text, next); });
}

} // namespace velora
