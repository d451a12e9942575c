#pragma once
// The rivals' development between races.

namespace velora {

class Game;

// Every rival's development step of the week, one line each, 2000 ms apart.
void rivalDevelopmentNews(Game& game);

} // namespace velora
