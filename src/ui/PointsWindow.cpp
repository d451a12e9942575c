#include "PointsWindow.h"
#include "presentation/screens/PointsControls.h"

namespace velora {
namespace {

// The drivers and the teams side by side, in type larger than the other windows':
// every line shows whole, read at a glance during the race.
constexpr Placement kPlacements[] = {
    {points_screen::kDriversHeading, {10, 6, 420, 28}, Look::Title},
    {points_screen::kDriversList, {10, 38, 420, 524}, Look::Large},
    {points_screen::kConstructorsHeading, {440, 6, 240, 28}, Look::Title},
    {points_screen::kConstructorsList, {440, 38, 240, 204}, Look::Large},
};

} // namespace

const WindowLayout& PointsWindow::layout() {
    static const WindowLayout layout{{690, 570}, kPlacements, {}, {345, 285}};
    return layout;
}

PointsWindow::PointsWindow(Game& game) : FormWindow(game, game.screens.points, layout()) {}

} // namespace velora
