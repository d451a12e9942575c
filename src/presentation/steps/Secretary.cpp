/*
 * Writes lines to the main screen's speech labels. say fills the secretary's label and the three
 * driver functions fill the seat labels. announce calls say and then waits kAnnouncementMs.
 * BusyIndication disables confirm and turns the lamp yellow for as long as it exists.
 */
#include "presentation/steps/Secretary.h"

#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {

void say(Game& game, const std::string& line) {
    game.screens.main.setText(main_screen::kSecretarySpeech, line);
}

void firstDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText(main_screen::kFirstDriverSpeech, line);
}

void secondDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText(main_screen::kSecondDriverSpeech, line);
}

void testDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText(main_screen::kTestDriverSpeech, line);
}

void announce(Game& game, const std::string& line) {
    say(game, line);
    game.waitMs(kAnnouncementMs);
}

BusyIndication::BusyIndication(Game& game) : game_(game) {
    game_.screens.main.setEnabled(main_screen::kConfirm, false);
    game_.screens.main.setBackColor(main_screen::kConfirmLamp, kYellow);
}

// Undoes the constructor in reverse order: the lamp goes back to white first, and then confirm is
// enabled again.
BusyIndication::~BusyIndication() {
    game_.screens.main.setBackColor(main_screen::kConfirmLamp, kWhite);
    game_.screens.main.setEnabled(main_screen::kConfirm, true);
}

} // namespace velora
