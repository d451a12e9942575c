#include "presentation/screens/StartUp.h"

#include "engine/World.h"
#include "presentation/Game.h"
#include "presentation/management/UnsavedPlay.h"
#include "presentation/screens/SplashControls.h"

namespace velora {

void startUp(Game& game, const std::string& appFolder) {
    game.showForm(kSplash);
    game.state.appFolder = appFolder;
    game.screens.splash.setPicture(splash_screen::kPicture, game.picture("splash.jpg"));
    createWorld(game);
    game.host.pauseWithoutEvents(2000);
    game.unloadForm(kSplash);
    game.showForm(kMainForm);
    markPlaySaved(game); // the new game as the management screen starts it: nothing to lose yet
}

} // namespace velora
