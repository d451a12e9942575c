// Every subsystem hands its handlers to the game here.
#include "Game.h"
#include "management/Condition.h"
#include "management/MainScreen.h"
#include "management/Pickers.h"

namespace velora {

void registerGameHandlers(Game& game) {
    registerMainScreenHandlers(game);
    registerPickerHandlers(game);
    registerConditionHandlers(game);
}

} // namespace velora
