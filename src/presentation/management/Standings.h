#pragma once
// The standings views, the season history and the standing comparisons.
#include <string>

namespace velora {

class Game;

// The points tables of season k ago (0 = this season) in List1, highest first, as
// ordered by the sorted List2 (constPoints, driversPoints).
void listConstructorPoints(Game& game, int seasonsAgo);
void listDriverPoints(Game& game, int seasonsAgo);

// One row of each table and of the season-by-season records.
std::string constructorRow(Game& game, int teamIndex, int seasonsAgo);
std::string driverRow(Game& game, int driverIndex, int seasonsAgo);
std::string teamRecordRow(Game& game, int teamIndex, int seasonsAgo);
std::string driverRecordRow(Game& game, int driverIndex, int seasonsAgo);

// Where the player's team and drivers stand against the nearest rivals (mainVars.standing).
void compareTeamStanding(Game& game);
void compareFirstDriverStanding(Game& game);
void compareSecondDriverStanding(Game& game);
void compareTestDriverStanding(Game& game);
void registerStandingsHandlers(Game& game);

} // namespace velora
