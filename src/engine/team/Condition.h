#pragma once
// Drivers' condition: its drift between races and the condition and career replies.
#include <string>

namespace velora {

class DrawClock;
class Game;
struct GameWorld;

// Each driver's condition moves one small step in its trend, turning at the bounds.
void driftConditions(GameWorld& world, DrawClock& clock);

// The grade of a condition value, 'A' (1.0 or better) to 'E' (above 1.009).
char conditionBand(double condition);
// What a driver says about his condition, by band and trend.
std::string conditionReply(double condition, int trend);
// His best season (the most recent of equal bests) and lifetime points, over the
// seasons played so far, at most 20.
std::string careerReply(Game& game, int driverIndex);

void registerConditionHandlers(Game& game);

} // namespace velora
