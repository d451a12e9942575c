/*
 * Defines rivalDevelopmentNews and registerDevelopmentHandlers, and both have empty bodies.
 */
#include "management/Development.h"

#include "Game.h"

namespace velora {

void rivalDevelopmentNews(Game&) {}

void registerDevelopmentHandlers(Game&) {}

} // namespace velora
