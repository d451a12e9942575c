#include "presentation/management/Quitting.h"

#include "presentation/Game.h"
#include "presentation/management/UnsavedPlay.h"

namespace velora {
namespace {

constexpr const char* kQuitQuestion = "ゲームを終了いたします。よろしいですか？";

} // namespace

void askToQuit(Game& game) {
    // Enter answers No here: quitting cannot be undone.
    if (!game.ask(kQuitQuestion, {hasUnsavedPlay(game) ? kUnsavedPlayWarning : std::string()}))
        return;
    game.unloadForm(kMainForm);
    game.unloadForm(kSettingsForm);
    game.host.endProgram();
}

} // namespace velora
