#pragma once
// Moving drivers between the seats of a team. Seats name driver-table entries and
// car k is driven by entry k, so a driver changes seat by his whole record changing
// entry; the seat indices themselves never move.

namespace velora {

class Game;

// "↑↓" buttons: Command5 first and second, Command9 second and test driver.
void registerSeatExchangeHandlers(Game& game);

} // namespace velora
