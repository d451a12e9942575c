#pragma once
// The title odds: for every driver and team, how the season may still end, from
// many simulated rest-of-seasons.
#include <cstdint>
#include <string>
#include <vector>

namespace velora {

// The final positions a line is counted in, best first.
inline constexpr int kTopThree = 3;
inline constexpr int kPointsPlaces = 8; // the places a race pays points for

struct OddsLine {
    int index = 0; // driver entry or team index
    std::string name;
    bool players = false; // the player's team, or one of its three drivers
    int points = 0;       // points so far this season
    // Probabilities from 0 to 1. A tie for a band's last place shares that place.
    double champion = 0;
    double topThree = 0;
    double pointsPlaces = 0;
    double expectedPoints = 0; // expected points at the season's end
};

struct TitleOdds {
    std::vector<OddsLine> drivers; // in the order of the standings
    std::vector<OddsLine> teams;
    int simulations = 0;
    int remainingRounds = 0;
};

} // namespace velora
