#pragma once
// The standings views, the season history, the season roll-over and the standing comparisons.

namespace velora {

class Game;

// The constructors' and drivers' points tables of a season (0 = this one) in List1.
void constPoints(Game& game, int season);
void driversPoints(Game& game, int season);
// Shifts every history one season back and opens the new season.
void startNewSeason(Game& game);
// Where the player's team and drivers stand against the nearest rivals (mainVars.standing).
void compareTeamStanding(Game& game);
void compareFirstDriverStanding(Game& game);
void compareSecondDriverStanding(Game& game);
void compareTestDriverStanding(Game& game);
void registerStandingsHandlers(Game& game);

} // namespace velora
