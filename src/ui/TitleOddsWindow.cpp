#include "TitleOddsWindow.h"

#include "management/TitleOddsScreen.h"
#include "screens/TitleOddsControls.h"

namespace velora {
namespace {

using L = Look;

// Designed for 1120×720: the drivers on the left, the constructors on the right with
// what the columns mean below them, the progress across the top.
constexpr Placement kPlacements[] = {
    {title_odds::kTitle, {16, 8, 1088, 36}, L::Title},
    {title_odds::kStatus, {16, 50, 700, 30}, L::Panel},
    {title_odds::kProgress, {728, 50, 376, 30}},
    {title_odds::kDriversHeading, {16, 90, 600, 26}, L::Title},
    {title_odds::kDriverColumns, {16, 118, 600, 24}, L::Board},
    {title_odds::kDriverList, {16, 142, 600, 562}},
    {title_odds::kTeamsHeading, {636, 90, 468, 26}, L::Title},
    {title_odds::kTeamColumns, {636, 118, 468, 24}, L::Board},
    {title_odds::kTeamList, {636, 142, 468, 214}},
    {title_odds::kLegend, {636, 372, 468, 110}, L::Panel},
    {title_odds::kClose, {964, 654, 140, 50}},
};

// Often enough for a smooth bar, seldom enough to cost nothing.
constexpr int kPollMs = 100;

} // namespace

const WindowLayout& TitleOddsWindow::layout() {
    static const WindowLayout layout{{1120, 720}, kPlacements, {}, {560, 360}};
    return layout;
}

TitleOddsWindow::TitleOddsWindow(Game& game)
    : FormWindow(game, game.screens.titleOdds, layout()), game_(game) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &TitleOddsWindow::poll);
    // Whatever the game changes on the window may be the start of a computation.
    game.screens.titleOdds.addObserver(
        [this](const ScreenModel&, const std::string&, Change) { followComputation(); });
    followComputation();
}

void TitleOddsWindow::followComputation() {
    if (titleOddsComputing(game_) && !poll_.isActive())
        poll_.start();
}

void TitleOddsWindow::poll() {
    pollTitleOdds(game_);
    if (!titleOddsComputing(game_))
        poll_.stop();
}

} // namespace velora
