#pragma once
// Drivers' condition: its drift between races and the condition and career replies.
namespace velora {

class Game;

// Each driver's condition moves one small step in its trend, turning at the bounds.
void driftConditions(Game& game);

void registerConditionHandlers(Game& game);

} // namespace velora
