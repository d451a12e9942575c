// The confirm button: each press runs the step numbered dialogueStep. The steps
// themselves live with their phase (NewGame.cpp, SeasonOpening.cpp, ...); a number
// without a step does nothing, so a phase is added by registering its table of steps.
#include "presentation/steps/ConfirmButton.h"

#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {
namespace {

void pressConfirm(Game& game) {
    // The window's place is kept at every press, for the windows that open beside it.
    storeMainWindowPlace(game);
    game.steps.run(game, game.state.dialogueStep);
}

} // namespace

void registerConfirmButton(Game& game) {
    game.events.on(kMainForm, main_screen::kConfirm, pressConfirm);
}

} // namespace velora
