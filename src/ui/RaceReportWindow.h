#pragma once
// The race report window: the lap chart, the lap-time chart and the classification.
// The charts follow the classification list: when the game fills it anew, they are
// drawn again from the race record.
#include "FormWindow.h"

namespace velora {

class RaceChart;

class RaceReportWindow : public FormWindow {
    Q_OBJECT
public:
    explicit RaceReportWindow(Game& game);
    static const WindowLayout& layout();

private:
    void refreshCharts();

    Game& game_;
    RaceChart* lapChart_ = nullptr;
    RaceChart* timeChart_ = nullptr;
};

} // namespace velora
