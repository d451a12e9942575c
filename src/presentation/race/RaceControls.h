#pragma once
// The race window's repeated controls by seat, rank and slot: the radio lines, the
// timing board's cells and the car panel, shared by the board, the panels and the orders.
#include "presentation/screens/RaceScreenControls.h"

namespace velora {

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
