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
    markPlaySaved(game); // nothing to lose yet
    game.host.pauseWithoutEvents(2000);
    game.unloadForm(kSplash);
    game.showForm(kMainForm);
}

} // namespace velora
