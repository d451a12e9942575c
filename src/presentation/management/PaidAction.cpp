/*
 * Guards and bookkeeping for the paid actions. The two checks only write a refusal line and change
 * no state, so a caller runs paidActionAllowed and fundsForPaidAction first, and payForAction only
 * after both pass.
 */
#include "presentation/management/PaidAction.h"

#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {

bool paidActionAllowed(Game& game) {
    // developmentCount is reset to 0 on each load of the main screen.
    if (game.mainVars.developmentCount < kPaidActionsPerStay)
        return true;
    game.screens.main.setText(main_screen::kSecretarySpeech,
                              "もうこれ以上開発できません。（５回まで）");
    return false;
}

bool fundsForPaidAction(Game& game, ControlName label) {
    if (game.state.money >= 10)
        return true;
    game.screens.main.setText(label, "すでに使うことのできるポイント(i)はありません。");
    return false;
}

void payForAction(Game& game) {
    ++game.mainVars.developmentCount;
    chargeDevelopmentFee(game);
}

void showResultAndClear(Game& game) {
    game.waitMs(kResultShowMs);
    game.screens.main.setText(main_screen::kTestDriverSpeech, "");
}

} // namespace velora
