#pragma once
// Turning the final points of many simulated seasons into the odds.
#include "odds/TitleOdds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velora {

struct GameWorld;

// One simulated season's end: the season's points of every driver and team.
struct SeasonOutcome {
    std::vector<int16_t> driverPoints;
    std::vector<int16_t> teamPoints;
};

// The season's end in `end`, with each driver counted in the entry he held in `start`.
SeasonOutcome outcomeOf(const GameWorld& start, const GameWorld& end);

// The share of a band's places (the best `places` positions) each entry holds,
// given its final points. Entries level on points share the places they cover
// between them, so the shares always add up to the band's size.
std::vector<double> bandShares(std::span<const int16_t> points, int places);

// The odds for the lines of world (its standings now) over the given outcomes.
TitleOdds summariseOutcomes(const GameWorld& world, std::span<const SeasonOutcome> outcomes,
                            int remainingRounds);

} // namespace velora
