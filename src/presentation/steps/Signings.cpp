#include "presentation/steps/Signings.h"

#include "presentation/Game.h"
#include "presentation/steps/Secretary.h"

#include <string>

namespace velora {
namespace {

constexpr int kHighestTeamPoints = 400;
constexpr int kHighestDriverPoints = 200;

const char* seatWords(Seat seat) {
    switch (seat) {
    case Seat::First:
        return "はファーストドライバーとして";
    case Seat::Second:
        return "はセカンドドライバーとして";
    case Seat::Test:
        break;
    }
    return "はテストドライバーとして";
}

int16_t& seatOf(TeamRecord& team, Seat seat) {
    switch (seat) {
    case Seat::First:
        return team.firstDriver;
    case Seat::Second:
        return team.secondDriver;
    case Seat::Test:
        break;
    }
    return team.testDriver;
}

// The free candidate with the most points (ties: lowest index), or -1 when none is free.
int bestFreeCandidate(Game& game, int firstDriver, int count) {
    for (int w = kHighestDriverPoints; w >= 0; --w)
        for (int d = firstDriver; d < firstDriver + count; ++d)
            if (game.driver(d).pointsHistory[0] == w && !game.mainVars.contracted.at(d))
                return d;
    return -1;
}

// Signs the best free candidate into the team's seat and announces it; a seat for
// which nobody is free keeps what it had.
void fillSeat(Game& game, int teamIndex, Seat seat, int firstDriver, int count) {
    int d = bestFreeCandidate(game, firstDriver, count);
    if (d < 0)
        return;
    TeamRecord& team = game.team(teamIndex);
    game.mainVars.contracted.at(d) = true;
    seatOf(team, seat) = static_cast<int16_t>(d);
    game.driver(d).teamHistory[0] = static_cast<int16_t>(teamIndex);
    announce(game, game.driver(d).name + seatWords(seat) + team.name + "と契約いたしました。");
}

// Runs the due teams in their signing order and lets `serve` fill each rival's
// seats. Stops at the player's team and returns it; returns 0 when it never came.
template <typename IsDue, typename Serve>
int16_t signingRound(Game& game, int firstTeam, int endTeam, IsDue isDue, Serve serve) {
    for (int v = kHighestTeamPoints; v >= 0; --v)
        for (int i = firstTeam; i < endTeam; ++i) {
            const TeamRecord& team = game.team(i);
            if (team.pointsHistory[0] != v || !isDue(i))
                continue;
            if (team.raceEntryFlag != 0)
                return static_cast<int16_t>(i);
            serve(i);
        }
    return 0;
}

} // namespace

int16_t signRaceSeats(Game& game, int firstTeam, int endTeam, int candidateCount) {
    auto& served = game.mainVars.teamServed;
    return signingRound(
        game, firstTeam, endTeam, [&](int i) { return !served.at(i); },
        [&](int i) {
            served.at(i) = true;
            fillSeat(game, i, Seat::First, 0, candidateCount);
            fillSeat(game, i, Seat::Second, 0, candidateCount);
        });
}

int16_t signSeat(Game& game, int firstTeam, int endTeam, int candidateCount, Seat seat) {
    return signingRound(
        game, firstTeam, endTeam, [](int) { return true; },
        [&](int i) { fillSeat(game, i, seat, kRaceDrivers, candidateCount); });
}

} // namespace velora
