#pragma once
// The secretary's lines about where the team or one of its drivers stands, built
// from the standing comparison of that subject.
#include "presentation/management/StandingComparison.h"

#include <string>

namespace velora {

class Game;

// Whose standing is read out: the team, or the driver in one of its three seats.
enum class Subject { Team, FirstDriver, SecondDriver, TestDriver };

// Runs the compare routine of the subject (its result lands in its part of mainVars.standing).
void compareStanding(Game& game, Subject subject);

// Between races: the rival ahead, the rivals level, the rival behind.
std::string aheadLine(Game& game, Subject subject);
std::string tiedLine(Game& game, Subject subject);
std::string behindLine(Game& game, Subject subject);

// At season end: the final rank of a driver or of the team.
std::string finalRankingLine(Game& game, Subject subject);

} // namespace velora
