#pragma once
// The rival teams' first signings of a new game. Teams take their turn by this
// season's points, highest first, ties in team order; each team signs the free
// candidates with the most points, ties in driver order. When the player's team
// comes up, the round stops so the player can negotiate, and returns that team.
#include <cstdint>

namespace velora {

class Game;

enum class Seat { First = 0, Second = 1, Test = 2 };

// Race seats (dJinsen), first, then second, for teams firstTeam..endTeam-1 from drivers
// 0..candidateCount-1; each team is served once (mainVars.teamServed). Returns the
// player's team when its turn comes, else 0.
int16_t signRaceSeats(Game& game, int firstTeam, int endTeam, int candidateCount);

// The given seat (jinsen; Seat::Test at a new game) for teams firstTeam..endTeam-1 from
// drivers 20..20+candidateCount-1. Returns the player's team when its turn comes, else 0.
int16_t signSeat(Game& game, int firstTeam, int endTeam, int candidateCount, Seat seat);

} // namespace velora
