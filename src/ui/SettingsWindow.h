#pragma once
// The settings window Form4: renaming, game speed, save, load, close and quit.
#include "FormWindow.h"

namespace velora {

class SettingsWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SettingsWindow(Game& game);
    static const WindowLayout& layout();
};

} // namespace velora
