#pragma once
// What the drivers say when the owner asks them about their condition or career.
#include <string>

namespace velora {

class Game;

// What a driver says about his condition, by band and trend.
std::string conditionReply(double condition, int trend);
// His best season (the most recent of equal bests) and lifetime points, over the
// seasons played so far, at most 20.
std::string careerReply(Game& game, int driverIndex);

void registerConditionHandlers(Game& game);

} // namespace velora
