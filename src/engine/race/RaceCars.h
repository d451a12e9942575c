#pragma once
// Small questions about the cars of a race and the names of the race window's
// repeated controls, shared by qualifying, the laps and the orders.
#include "engine/GameWorld.h"
#include "presentation/screens/RaceScreenControls.h"

#include <string>

namespace velora {

// The driver's current team.
inline int teamOfCar(const GameWorld& world, int car) {
    return world.tables.drivers.at(car).teamHistory[0];
}
const std::string& driverName(const GameWorld& world, int car);
const std::string& teamName(const GameWorld& world, int car);
std::string teamAndEngine(const GameWorld& world, int car); // "TEAM.ENGINE"

// 0 for the player team's first driver, 1 for the second, -1 for any other car.
inline int playerSeat(const GameWorld& world, int car) {
    const TeamRecord& t = world.tables.teams.at(world.state.playerTeam);
    if (car == t.firstDriver)
        return 0;
    if (car == t.secondDriver)
        return 1;
    return -1;
}
// The car of the player's seat 0 or 1.
inline int playerCar(const GameWorld& world, int seat) {
    const TeamRecord& t = world.tables.teams.at(world.state.playerTeam);
    return seat == 0 ? t.firstDriver : t.secondDriver;
}
inline bool isRetired(const GameWorld& world, int car) {
    return world.race.carState.at(car) != 0;
}

// The radio line and the position of the player's seat.
ControlName radioLabel(int seat);
ControlName positionLabel(int seat);

// The timing board's columns, each a control array indexed by rank.
enum class BoardColumn { Change, Position, Driver, Gap, Time, Pits, TeamEngine };
inline constexpr int kBoardColumns = 7;
ControlName boardCell(BoardColumn column, int rank);

// The car panel: slot 0 shows even ranks, slot 1 odd ranks, slot 2 retired cars.
ControlName panelPhoto(int slot);
ControlName panelCar(int slot);
ControlName panelDriver(int slot);
ControlName panelTeam(int slot);

inline constexpr ControlName kGapLabel = race_screen::kGap;
inline constexpr ControlName kStatusLabel = race_screen::kStatus;
inline constexpr ControlName kCommentary = race_screen::kCommentary;
// Pace up, pace down and pit in, by seat.
inline constexpr ControlName kOrderButtons[2][3] = {
    {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0]},
    {race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]}};

} // namespace velora
