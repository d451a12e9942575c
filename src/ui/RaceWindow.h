#pragma once
// The race window Form2: the timing board, the course, the commentary and radio,
// the car panel, the owner's orders and the speed slider.
#include "FormWindow.h"

#include <climits>

class QLabel;

namespace velora {

class RaceWindow : public FormWindow {
    Q_OBJECT
public:
    explicit RaceWindow(Game& game);
    static const WindowLayout& layout();

private:
    void addPaceSteps(Game& game);
    QLabel* paceSteps_[2] = {};
    int paceShown_[2] = {INT_MIN, INT_MIN}; // the steps the labels show; none at first
};

} // namespace velora
