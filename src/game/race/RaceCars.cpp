#include "race/RaceCars.h"

#include "Game.h"

#include <array>

namespace velora {

int teamOfCar(const Game& game, int car) {
    return game.tables.drivers.at(car).teamHistory[0];
}

const std::string& driverName(const Game& game, int car) {
    return game.tables.drivers.at(car).name;
}

const std::string& teamName(const Game& game, int car) {
    return game.tables.teams.at(teamOfCar(game, car)).name;
}

std::string teamAndEngine(const Game& game, int car) {
    const int t = teamOfCar(game, car);
    return game.tables.teams.at(t).name + "." + game.tables.engines.at(game.engineOf(t)).name;
}

int playerSeat(const Game& game, int car) {
    const TeamRecord& t = game.tables.teams.at(game.state.playerTeam);
    if (car == t.firstDriver)
        return 0;
    if (car == t.secondDriver)
        return 1;
    return -1;
}

int playerCar(const Game& game, int seat) {
    const TeamRecord& t = game.tables.teams.at(game.state.playerTeam);
    return seat == 0 ? t.firstDriver : t.secondDriver;
}

bool isRetired(const Game& game, int car) {
    return game.race.carState.at(car) != 0;
}

namespace {

template <int N> std::array<std::string, N> indexedNames(const std::string& base, int first = 0) {
    std::array<std::string, N> names;
    for (int i = 0; i < N; ++i)
        names[i] = base + "(" + std::to_string(first + i) + ")";
    return names;
}

} // namespace

const std::string& radioLabel(int seat) {
    static const auto names = indexedNames<2>("Label5");
    return names.at(seat);
}

const std::string& positionLabel(int seat) {
    static const auto names = indexedNames<2>("Label7");
    return names.at(seat);
}

const std::string& boardCell(BoardColumn column, int rank) {
    static const std::array<std::array<std::string, 20>, kBoardColumns> names = {
        indexedNames<20>("Label4"),  indexedNames<20>("Label17"), indexedNames<20>("Label21"),
        indexedNames<20>("Label19"), indexedNames<20>("Label18"), indexedNames<20>("Label20"),
        indexedNames<20>("Label22")};
    return names.at(static_cast<int>(column)).at(rank);
}

const std::string& panelPhoto(int slot) {
    static const auto names = indexedNames<3>("Image5");
    return names.at(slot);
}

const std::string& panelCar(int slot) {
    static const auto names = indexedNames<3>("Image6");
    return names.at(slot);
}

const std::string& panelDriver(int slot) {
    static const auto names = indexedNames<3>("Label12");
    return names.at(slot);
}

const std::string& panelTeam(int slot) {
    static const auto names = indexedNames<3>("Label16");
    return names.at(slot);
}

} // namespace velora
