#pragma once
// The rivals' development of the week as the secretary reads it out, team by team.
namespace velora {

class Game;

// Runs the aftermath's rival development, showing each rival's step for 2000 ms.
void rivalDevelopmentNews(Game& game);

} // namespace velora
