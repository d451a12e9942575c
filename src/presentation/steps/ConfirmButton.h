#pragma once
// The confirm button: each press runs the step numbered dialogueStep.

namespace velora {

class Game;

// Routes the confirm button to the step table.
void registerConfirmButton(Game& game);

} // namespace velora
