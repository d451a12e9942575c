#pragma once
// How the confirm button's steps talk: the secretary's line, the drivers' speech
// labels, and the busy indication that covers the automatic announcements.
#include <string>

namespace velora {

class Game;

// Label5(0).
void say(Game& game, const std::string& line);
// Speech labels of the player's seats: first Label5(3), second Label5(1), test Label5(4).
void firstDriverSays(Game& game, const std::string& line);
void secondDriverSays(Game& game, const std::string& line);
void testDriverSays(Game& game, const std::string& line);

// One automatic announcement: the secretary's line, then 2000 ms for reading it.
void announce(Game& game, const std::string& line);
inline constexpr long kAnnouncementMs = 2000;

// While an automatic sequence runs inside one press, the confirm button is disabled
// (so the press cannot start again during the waits) and the status label Label4 is
// yellow; both come back when the sequence ends.
class BusyIndication {
public:
    explicit BusyIndication(Game& game);
    ~BusyIndication();
    BusyIndication(const BusyIndication&) = delete;
    BusyIndication& operator=(const BusyIndication&) = delete;

private:
    Game& game_;
};

} // namespace velora
