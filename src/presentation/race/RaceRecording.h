#pragma once
// Where the race writes its record (race/RaceRecord.h): the grid after qualifying,
// each car as it is presented on the board, the player's orders and the finish.
namespace velora {

class Game;

void recordGrid(Game& game);
// shownRunning: the board showed the car in the race (not retired) on this lap.
void recordPresentedCar(Game& game, int rank, bool shownRunning);
void recordOrder(Game& game, int seat, const char* order);

} // namespace velora
