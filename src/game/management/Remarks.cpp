#include "management/Remarks.h"

#include "Game.h"

namespace velora {

void firstDriverOpinion(Game&) {}

void secondDriverOpinion(Game&) {}

void testDriverOpinion(Game&) {}

void reshuffleTestDrivers(Game&) {}

} // namespace velora
