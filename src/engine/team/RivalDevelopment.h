#pragma once
// The rivals' development between races.

namespace velora {

class DrawClock;
class Game;
struct GameWorld;

// Every rival's development step of the week, in team order, with nothing shown:
// the step the news below announces, for a season played where nobody watches.
void developRivals(GameWorld& world, DrawClock& clock);

// Every rival's development step of the week, one line each, 2000 ms apart.
void rivalDevelopmentNews(Game& game);

} // namespace velora
