#pragma once
// Where the race writes its record (race/RaceRecord.h): the grid after qualifying,
// each car as it is presented on the board, the player's orders and the finish.
namespace velora {

class Game;

void recordGrid(Game& game);
void recordPresentedCar(Game& game, int rank);
void recordOrder(Game& game, int seat, const char* order);

} // namespace velora
