/*
 * createWorld calls dMakeStatus, tMakeStatus, makeCourse, makeTyre and makeEngine in that order,
 * and each body is empty.
 */
#include "data/World.h"

#include "Game.h"

namespace velora {

void dMakeStatus(Game&) {}
void tMakeStatus(Game&) {}
void makeCourse(Game&) {}
void makeTyre(Game&) {}
void makeEngine(Game&) {}

void createWorld(Game& game) {
    dMakeStatus(game);
    tMakeStatus(game);
    makeCourse(game);
    makeTyre(game);
    makeEngine(game);
}

} // namespace velora
