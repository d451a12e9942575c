#pragma once
// Opens the Qt window of a screen model when the game shows it and hides it when
// the game unloads it. Windows are made once and kept, so a window is never
// deleted from inside one of its own handlers.
#include "FormWindow.h"

#include <map>
#include <memory>
#include <string>

namespace velora {

class WindowManager {
public:
    explicit WindowManager(Game& game);
    ~WindowManager();

    // The window of a form, made on first use.
    FormWindow& window(const std::string& form);
    bool isOpen(const std::string& form) const;
    // The shown window that questions should be centred on.
    QWidget* activeWindow() const;
    // The game is over.
    void closeAll();

private:
    void onShownChanged(ScreenModel& model);

    Game& game_;
    std::map<std::string, std::unique_ptr<FormWindow>> windows_;
};

} // namespace velora
