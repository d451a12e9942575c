#pragma once
// The splash window frmSplash: title, version, notices and picture while the world is made.
#include "FormWindow.h"

namespace velora {

class SplashWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SplashWindow(Game& game);
    static const WindowLayout& layout();
};

} // namespace velora
