#pragma once
// The rivals' pit-stop plans and the way to the circuit.

namespace velora {

class Game;

// Plans the rivals' stops, opens the race window and closes the management screen.
void goToRaceWeekend(Game& game);

} // namespace velora
