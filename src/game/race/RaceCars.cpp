/*
 * Answers small questions about a race's cars and names the race window's repeated controls. A car
 * number is an index into the drivers table, and its team is the first entry of that driver's
 * teamHistory. The player's seats come from the player team's first and second driver. Control
 * names are taken from the race_screen arrays by seat, slot or rank. The local pick helper
 * bounds-checks every index, so an unknown index throws instead of reading outside an array.
 */
#include "race/RaceCars.h"

#include "Game.h"

#include <stdexcept>
#include <string>

namespace velora {

// teamHistory[0] is used as the current team; a seat exchange that rewrites it changes every
// answer below.
int teamOfCar(const Game& game, int car) {
    return game.tables.drivers.at(car).teamHistory[0];
}

const std::string& driverName(const Game& game, int car) {
    return game.tables.drivers.at(car).name;
}

const std::string& teamName(const Game& game, int car) {
    return game.tables.teams.at(teamOfCar(game, car)).name;
}

// The team's name and its engine's name, joined by a dot.
std::string teamAndEngine(const Game& game, int car) {
    const int t = teamOfCar(game, car);
    return game.tables.teams.at(t).name + "." + game.tables.engines.at(game.engineOf(t)).name;
}

// The car is compared as a driver index with the player team's two driver fields.
int playerSeat(const Game& game, int car) {
    const TeamRecord& t = game.tables.teams.at(game.state.playerTeam);
    if (car == t.firstDriver)
        return 0;
    if (car == t.secondDriver)
        return 1;
    return -1;
}

// Any seat other than 0 gives the second driver.
int playerCar(const Game& game, int seat) {
    const TeamRecord& t = game.tables.teams.at(game.state.playerTeam);
    return seat == 0 ? t.firstDriver : t.secondDriver;
}

// Both carState 1 (failed this lap) and 2 (failed earlier) count as retired.
bool isRetired(const Game& game, int car) {
    return game.race.carState.at(car) != 0;
}

namespace {

// Example: index 2 into a two-entry array throws out_of_range with "no control 2 in this group".
template <size_t N> ControlName pick(const ControlName (&names)[N], int index) {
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
        // TeamEngine falls out of the switch, so it and any value outside the enum both use the
        // team-and-engine column.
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
