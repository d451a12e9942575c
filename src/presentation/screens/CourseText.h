#pragma once
// The course panel of the management screen: the description and, from the
// second season on, the course record.
#include <string>

namespace velora {

class Game;

// The course label's text for a round.
std::string courseText(const Game& game, int round);
// The round caption: "  Rd.1オーストラリアGP".
std::string roundCaption(const Game& game, int round);

} // namespace velora
