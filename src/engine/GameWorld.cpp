/*
 * Converts a team's stored double maker indices into ints through toInt16.
 */
#include "engine/GameWorld.h"

#include "data/Basic.h"

namespace velora {

int GameWorld::engineOf(int teamIndex) const {
    return toInt16(tables.teams.at(teamIndex).engineHistory[0]);
}

int GameWorld::tyreOf(int teamIndex) const {
    return toInt16(tables.teams.at(teamIndex).tyreMaker);
}

} // namespace velora
