#pragma once
// The usual end of a step: the secretary's line, and the step the next press runs.
#include "presentation/Game.h"
#include "presentation/steps/Secretary.h"
#include "presentation/steps/Step.h"

#include <string>

namespace velora {

inline void setStep(Game& game, Step step) {
    game.state.dialogueStep = stepNumber(step);
}

inline void sayAndGoTo(Game& game, const std::string& line, Step next) {
    say(game, line);
    setStep(game, next);
}

// A step that only talks and moves on.
inline StepEntry talkingStep(Step step, const char* name, const char* text, Step next) {
    return {step, name, [text, next](Game& g) { sayAndGoTo(g, text, next); }, {next}};
}

} // namespace velora
