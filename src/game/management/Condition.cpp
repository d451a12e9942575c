/*
 * Defines driftConditions and registerConditionHandlers, and both have empty bodies.
 */
#include "management/Condition.h"

#include "Game.h"

namespace velora {

void driftConditions(Game&) {}

void registerConditionHandlers(Game&) {}

} // namespace velora
