/*
 * Lays out the splash screen's picture and texts on a 560×390 design and shows the window as a
 * frameless splash screen. The layout's last size equals the design size.
 */
#include "SplashWindow.h"
#include "presentation/screens/SplashControls.h"

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {splash_screen::kPicture, {0, 0, 560, 240}},
    {splash_screen::kProductName, {24, 250, 400, 44}, Look::Title},
    {splash_screen::kVersion, {430, 258, 110, 30}},
    {splash_screen::kWarning, {24, 300, 512, 52}},
    {splash_screen::kCopyright, {24, 356, 512, 26}},
};

} // namespace

const WindowLayout& SplashWindow::layout() {
    static const WindowLayout layout{{560, 390}, kPlacements, {}, {560, 390}};
    return layout;
}

SplashWindow::SplashWindow(Game& game) : FormWindow(game, game.screens.splash, layout()) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
}

} // namespace velora
