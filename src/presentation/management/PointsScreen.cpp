#include "presentation/management/PointsScreen.h"

#include "presentation/Game.h"

namespace velora {
namespace {

// The window opens 200 twips below and right of the main window's stored place.
void loadPointsWindow(Game& game) {
    game.screens.points.setPosition(game.state.mainTop + 200, game.state.mainLeft + 200);
}

} // namespace

void registerPointsHandlers(Game& game) {
    game.events.on(kPointsForm, WindowEvent::Load, loadPointsWindow);
}

} // namespace velora
