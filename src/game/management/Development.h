#pragma once
// Chassis, engine and tyre development, the test lap, scouting, and the rivals' development.
#include <cstdint>

namespace velora {

class Game;

// The three development buttons: the player's test driver improves the team's
// chassis, or its engine or tyre maker (every team that maker supplies gains).
void developChassis(Game& game); // Command21
void developEngine(Game& game);  // Command24
void developTyres(Game& game);   // Command25

// Every rival's development step of the week, one line each, 2000 ms apart.
void rivalDevelopmentNews(Game& game);
void registerDevelopmentHandlers(Game& game);

} // namespace velora
