#pragma once
// The race window Form2 and the weekend it runs.

namespace velora {

class Game;

// Off to the circuit: the game is saved automatically, the rivals plan their stops,
// the race window opens and the management screen closes until the race is over.
void goToRaceWeekend(Game& game);

void registerRaceHandlers(Game& game);

} // namespace velora
