#pragma once
// Small questions about the cars of a race and the names of the race window's
// repeated controls, shared by qualifying, the laps and the orders.
#include <string>

namespace velora {

class Game;
struct DriverRecord;
struct TeamRecord;

int teamOfCar(const Game& game, int car); // the driver's current team
const std::string& driverName(const Game& game, int car);
const std::string& teamName(const Game& game, int car);
std::string teamAndEngine(const Game& game, int car); // "TEAM.ENGINE"

// 0 for the player team's first driver, 1 for the second, -1 for any other car.
int playerSeat(const Game& game, int car);
// The car of the player's seat 0 or 1.
int playerCar(const Game& game, int seat);
bool isRetired(const Game& game, int car);

// "Label5(0)": the radio line of the player's seat.
const std::string& radioLabel(int seat);
const std::string& positionLabel(int seat); // "Label7(0)"

// The timing board's columns, each a control array indexed by rank.
enum class BoardColumn { Change, Position, Driver, Gap, Time, Pits, TeamEngine };
inline constexpr int kBoardColumns = 7;
const std::string& boardCell(BoardColumn column, int rank);

// The car panel: slot 0 shows even ranks, slot 1 odd ranks, slot 2 retired cars.
const std::string& panelPhoto(int slot);
const std::string& panelCar(int slot);
const std::string& panelDriver(int slot);
const std::string& panelTeam(int slot);

inline constexpr const char* kGapLabel = "Label1(1)";
inline constexpr const char* kStatusLabel = "Label6";
inline constexpr const char* kCommentary = "Label13";
inline constexpr const char* kOrderButtons[2][3] = {{"Command3", "Command1", "Command19"},
                                                    {"Command7", "Command6", "Command4"}};

} // namespace velora
