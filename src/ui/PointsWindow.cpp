#include "PointsWindow.h"

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {"Label1", {10, 8, 340, 24}, Look::Title},
    {"List2", {10, 36, 340, 300}},
    {"Label300", {10, 344, 340, 24}, Look::Title},
    {"List4", {10, 372, 340, 170}},
};

} // namespace

const WindowLayout& PointsWindow::layout() {
    static const WindowLayout layout{{360, 552}, kPlacements, {}, {300, 460}};
    return layout;
}

PointsWindow::PointsWindow(Game& game) : FormWindow(game, game.screens.points, layout()) {}

} // namespace velora
