#pragma once
// The points window Form5: the live drivers' and constructors' standings during a race.
#include "FormWindow.h"

namespace velora {

class PointsWindow : public FormWindow {
    Q_OBJECT
public:
    explicit PointsWindow(Game& game);
    static const WindowLayout& layout();
};

} // namespace velora
