#pragma once
// The usual steps: the secretary's line, and the step the next press runs.
#include "presentation/Game.h"
#include "presentation/steps/Secretary.h"
#include "presentation/steps/Step.h"
#include "presentation/steps/StepTable.h"

#include <string>

namespace velora {

// The secretary's line, then on to `next` (a handler's usual last line).
inline NextStep sayAndGoTo(Game& game, const std::string& line, Step next) {
    say(game, line);
    return next;
}

// A step that only talks and moves on.
inline StepEntry talkingStep(Step step, const char* text, Step next) {
    return moveOn(
        step, [text](Game& g) { say(g, text); }, next);
}

} // namespace velora
