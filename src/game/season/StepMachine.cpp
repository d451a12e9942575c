// The confirm button: each press runs the step numbered dialogueStep.
#include "season/Steps.h"

#include "Game.h"

namespace velora {

void registerConfirmButton(Game &) {}

} // namespace velora
