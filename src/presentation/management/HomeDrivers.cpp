/*
 * Has the secretary name every driver whose nationality equals the country of the current round's
 * course, or say that none races at home.
 */
#include "presentation/management/HomeDrivers.h"

#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"

#include <string>

namespace velora {

void announceHomeDrivers(Game& game) {
    const std::string& country = game.tables.courses.at(game.state.round).country;
    std::string list;
    for (int d = 0; d < kDrivers; ++d)
        if (game.driver(d).nationality == country)
            list += game.driver(d).name + "、"; // the last name too is followed by "、"
    // An empty list picks the no-home-driver line, which lacks the <次へ> prompt.
    std::string line = list.empty() ? country + "を母国とするドライバーはいません。"
                                    : country + "を母国とするドライバーは、" + list +
                                          "です。奮闘が期待されます。<次へ>";
    game.screens.main.setText(main_screen::kSecretarySpeech, line);
}

} // namespace velora
