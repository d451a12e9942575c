/*
 * Puts each speaker's line into that speaker's own label on the main screen: the secretary's, the
 * first driver's, the second driver's and the test driver's. announce also holds the line for
 * kAnnouncementMs. While a BusyIndication lives, Command23 stays disabled and Label4 is yellow;
 * its destructor restores both.
 */
#include "season/Secretary.h"

#include "Game.h"

namespace velora {

void say(Game& game, const std::string& line) {
    game.screens.main.setText("Label5(0)", line);
}

void firstDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText("Label5(3)", line);
}

void secondDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText("Label5(1)", line);
}

void testDriverSays(Game& game, const std::string& line) {
    game.screens.main.setText("Label5(4)", line);
}

void announce(Game& game, const std::string& line) {
    say(game, line);
    game.waitMs(kAnnouncementMs);
}

BusyIndication::BusyIndication(Game& game) : game_(game) {
    game_.screens.main.setEnabled("Command23", false);
    game_.screens.main.setBackColor("Label4", kYellow);
}

// The two settings are restored in the reverse order of the constructor's.
BusyIndication::~BusyIndication() {
    game_.screens.main.setBackColor("Label4", kWhite);
    game_.screens.main.setEnabled("Command23", true);
}

} // namespace velora
