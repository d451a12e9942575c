/*
 * Maps seats, ranks and slots to the race window's control names. Every lookup goes through pick,
 * which checks the index against its array's length and throws std::out_of_range instead of
 * reading past the end. boardCell switches on the column, with TeamEngine falling through to the
 * final return.
 */
#include "presentation/race/RaceControls.h"

#include <stdexcept>
#include <string>

namespace velora {

namespace {

// N is deduced from the array reference, so each group is bounded by its own length with no
// separate count to keep in step.
template <size_t N> ControlName pick(const RaceControl (&names)[N], int index) {
    if (index < 0 || index >= static_cast<int>(N))
        throw std::out_of_range("no control " + std::to_string(index) + " in this group");
    return names[index];
}

} // namespace

ControlName radioLabel(int seat) {
    return pick(race_screen::kRadio, seat);
}

ControlName positionLabel(int seat) {
    return pick(race_screen::kPosition, seat);
}

ControlName boardCell(BoardColumn column, int rank) {
    using namespace race_screen;
    switch (column) {
    case BoardColumn::Change:
        return pick(kBoardChange, rank);
    case BoardColumn::Position:
        return pick(kBoardPosition, rank);
    case BoardColumn::Driver:
        return pick(kBoardDriver, rank);
    case BoardColumn::Gap:
        return pick(kBoardGap, rank);
    case BoardColumn::Time:
        return pick(kBoardTime, rank);
    case BoardColumn::Pits:
        return pick(kBoardPits, rank);
    case BoardColumn::TeamEngine:
        // Breaking out keeps a return after the switch, so the function ends on a value even for
        // an enum value outside the named ones.
        break;
    }
    return pick(kBoardTeamEngine, rank);
}

ControlName panelPhoto(int slot) {
    return pick(race_screen::kPanelPhoto, slot);
}

ControlName panelCar(int slot) {
    return pick(race_screen::kPanelCar, slot);
}

ControlName panelDriver(int slot) {
    return pick(race_screen::kPanelDriver, slot);
}

ControlName panelTeam(int slot) {
    return pick(race_screen::kPanelTeam, slot);
}

} // namespace velora
