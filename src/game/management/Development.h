#pragma once
// Chassis, engine and tyre development, the test lap, scouting, and the rivals' development.

namespace velora {

class Game;

// Every rival's development step of the week, one line each, 2000 ms apart.
void rivalDevelopmentNews(Game& game);
void registerDevelopmentHandlers(Game& game);

} // namespace velora
