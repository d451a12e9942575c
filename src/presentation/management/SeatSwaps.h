#pragma once
// The owner's seat swaps on the management screen: the "↑↓" buttons move his drivers
// between the seats, and the panels follow.

namespace velora {

class Game;

// "↑↓" buttons: Command5 first and second, Command9 second and test driver.
void registerSeatExchangeHandlers(Game& game);

} // namespace velora
