#pragma once
// The management screen Form1: team, drivers, suppliers, development, the round,
// the standings and, along the bottom, the secretary with the confirm button.
#include "FormWindow.h"

namespace velora {

class MainWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(Game& game);
    static const WindowLayout& layout();
};

} // namespace velora
