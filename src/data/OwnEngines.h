#pragma once
// The three teams that build their own engines and sell them to the others.

namespace velora {

// The engine maker a team builds for itself: teams 0, 3 and 7 build makers 1, 4
// and 8; -1 for every other team.
constexpr int ownEngineMaker(int team) {
    switch (team) {
    case 0:
        return 1;
    case 3:
        return 4;
    case 7:
        return 8;
    default:
        return -1;
    }
}

constexpr bool buildsOwnEngine(int team) {
    return ownEngineMaker(team) >= 0;
}

} // namespace velora
