#include "RaceWindow.h"

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {"Command2", {16, 16, 120, 40}},
};

} // namespace

const WindowLayout &RaceWindow::layout() {
    static const WindowLayout layout{{1280, 800}, kPlacements, {}, {960, 600}};
    return layout;
}

RaceWindow::RaceWindow(Game &game) : FormWindow(game, game.screens.race, layout()) {}

} // namespace velora
