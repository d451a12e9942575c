#include "PointsWindow.h"
#include "presentation/screens/PointsControls.h"

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {points_screen::kDriversHeading, {10, 8, 340, 24}, Look::Title},
    {points_screen::kDriversList, {10, 36, 340, 300}},
    {points_screen::kConstructorsHeading, {10, 344, 340, 24}, Look::Title},
    {points_screen::kConstructorsList, {10, 372, 340, 170}},
};

} // namespace

const WindowLayout& PointsWindow::layout() {
    static const WindowLayout layout{{360, 552}, kPlacements, {}, {300, 460}};
    return layout;
}

PointsWindow::PointsWindow(Game& game) : FormWindow(game, game.screens.points, layout()) {}

} // namespace velora
