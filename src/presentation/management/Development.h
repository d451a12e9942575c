#pragma once
// Chassis, engine and tyre development by the player's test driver; the preparation
// panel's buttons (development, the test lap and scouting) are registered here.
#include <cstdint>

namespace velora {

class Game;

// The three development buttons: the player's test driver improves the team's
// chassis, or its engine or tyre maker (every team that maker supplies gains).
void developChassis(Game& game); // Command21
void developEngine(Game& game);  // Command24
void developTyres(Game& game);   // Command25

void registerDevelopmentHandlers(Game& game);

} // namespace velora
