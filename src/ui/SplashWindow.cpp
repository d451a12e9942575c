#include "SplashWindow.h"

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {"Image1", {0, 0, 560, 240}},         {"lblProductName", {24, 250, 400, 44}, Look::Title},
    {"lblVersion", {430, 258, 110, 30}},  {"lblWarning", {24, 300, 512, 52}},
    {"lblCopyright", {24, 356, 512, 26}},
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
