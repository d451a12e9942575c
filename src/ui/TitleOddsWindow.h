#pragma once
// The title odds window: the drivers' and the constructors' odds side by side, with
// a progress bar while they are worked out. A timer polls the game for the odds only
// while a computation runs; an idle window has no timer.
#include "FormWindow.h"

#include <QTimer>

namespace velora {

class TitleOddsWindow : public FormWindow {
    Q_OBJECT
public:
    explicit TitleOddsWindow(Game& game);
    static const WindowLayout& layout();
    // Whether the window is polling for odds still being worked out.
    bool polling() const { return poll_.isActive(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void followComputation();
    void poll();

    Game& game_;
    QTimer poll_;
};

} // namespace velora
