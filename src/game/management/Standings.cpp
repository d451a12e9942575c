/*
 * Each standings routine defined here takes the game and returns at once, leaving the game's state
 * and screens as they were.
 */
#include "management/Standings.h"

#include "Game.h"

namespace velora {

void constPoints(Game&, int) {}

void driversPoints(Game&, int) {}

void startNewSeason(Game&) {}

void compareTeamStanding(Game&) {}

void compareFirstDriverStanding(Game&) {}

void compareSecondDriverStanding(Game&) {}

void compareTestDriverStanding(Game&) {}

void registerStandingsHandlers(Game&) {}

} // namespace velora
