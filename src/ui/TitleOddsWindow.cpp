#include "TitleOddsWindow.h"

#include "ControlWidgets.h"

#include "presentation/management/TitleOddsScreen.h"
#include "presentation/screens/TitleOddsControls.h"

namespace velora {
namespace {

using L = Look;

// Designed for 1120×720: the drivers on the left, the constructors on the right with
// what the columns mean below them, the progress across the top.
constexpr Placement kPlacements[] = {
    {title_odds::kTitle, {16, 8, 1088, 36}, L::Title},
    {title_odds::kStatus, {16, 50, 700, 30}, L::Panel},
    {title_odds::kProgress, {728, 50, 376, 30}},
    {title_odds::kDriversHeading, {16, 90, 548, 26}, L::Title},
    {title_odds::kDriverColumns, {16, 118, 548, 26}, L::Board},
    {title_odds::kDriverList, {16, 144, 548, 560}},
    {title_odds::kTeamsHeading, {580, 90, 524, 26}, L::Title},
    {title_odds::kTeamColumns, {580, 118, 524, 26}, L::Board},
    {title_odds::kTeamList, {580, 144, 524, 216}},
    {title_odds::kLegend, {580, 376, 524, 96}, L::Panel},
    {title_odds::kClose, {964, 654, 140, 50}},
};

// Often enough for a smooth bar, seldom enough to cost nothing.
constexpr int kPollMs = 100;

// The figures are what the window is for: larger than body text.
constexpr double kTableType = 1.2;
constexpr ControlName kTableControls[] = {title_odds::kDriverColumns, title_odds::kDriverList,
                                          title_odds::kTeamColumns, title_odds::kTeamList};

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

void TitleOddsWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event); // type scaled with the window
    for (ControlName name : kTableControls) {
        QWidget* w = control(name);
        QFont f = w->font();
        f.setPointSizeF(f.pointSizeF() * kTableType);
        w->setFont(f);
        // The marked lines carry fonts of their own: the list sets them again.
        if (name == title_odds::kDriverList || name == title_odds::kTeamList)
            applyControlState(w, model().get(name), false);
    }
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
