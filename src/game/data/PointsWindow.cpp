/*
 * The points window's registration hook; it adds no handlers.
 */
#include "data/PointsWindow.h"

#include "Game.h"

namespace velora {

void registerPointsHandlers(Game&) {}

} // namespace velora
