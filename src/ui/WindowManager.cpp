/*
 * Maps form names to Qt windows and shows or hides them as the game's screen models change. The
 * constructor puts an observer on every screen model; a WindowShown change goes to onShownChanged,
 * which makes the window through window() if needed and shows it, or hides a window that already
 * exists. Windows live in the windows_ map until the manager is destroyed, so a form's window,
 * once made, keeps its identity between shows. activeWindow and isOpen only read the map and never
 * create a window.
 */
#include "WindowManager.h"

#include "MainWindow.h"
#include "PointsWindow.h"
#include "RaceReportWindow.h"
#include "RaceWindow.h"
#include "SettingsWindow.h"
#include "SplashWindow.h"
#include "TitleOddsWindow.h"

#include <QApplication>

namespace velora {
namespace {

// Each known form constant is compared in turn; any name that matches none of them gets a
// PointsWindow.
std::unique_ptr<FormWindow> makeWindow(Game& game, const std::string& form) {
    if (form == kSplash)
        return std::make_unique<SplashWindow>(game);
    if (form == kMainForm)
        return std::make_unique<MainWindow>(game);
    if (form == kRaceForm)
        return std::make_unique<RaceWindow>(game);
    if (form == kSettingsForm)
        return std::make_unique<SettingsWindow>(game);
    if (form == kRaceReportForm)
        return std::make_unique<RaceReportWindow>(game);
    if (form == kTitleOddsForm)
        return std::make_unique<TitleOddsWindow>(game);
    return std::make_unique<PointsWindow>(game);
}

} // namespace

WindowManager::WindowManager(Game& game) : game_(game) {
    for (ScreenModel* model : game.screens.all())
        model->addObserver([this, model](const ScreenModel&, const std::string&, Change change) {
            if (change == Change::WindowShown)
                onShownChanged(*model);
        });
}

WindowManager::~WindowManager() = default;

FormWindow& WindowManager::window(const std::string& form) {
    // operator[] adds an empty slot on first use, and fitOnScreen runs only when the window is
    // made, not on each later show.
    auto& slot = windows_[form];
    if (!slot) {
        slot = makeWindow(game_, form);
        slot->fitOnScreen();
    }
    return *slot;
}

bool WindowManager::isOpen(const std::string& form) const {
    // find is used so that asking about a form never creates its window; a form never made counts
    // as not open.
    auto it = windows_.find(form);
    return it != windows_.end() && it->second->isVisible();
}

QWidget* WindowManager::activeWindow() const {
    // Qt's own active window wins; otherwise the first visible one in the order race, main,
    // settings. at() cannot throw here because isOpen has just found the key.
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (const char* form : {kRaceForm, kMainForm, kSettingsForm})
        if (isOpen(form))
            return windows_.at(form).get();
    return nullptr;
}

void WindowManager::closeAll() {
    for (auto& [form, w] : windows_)
        w->closeForGood();
}

void WindowManager::onShownChanged(ScreenModel& model) {
    if (model.shown()) {
        FormWindow& w = window(model.formName());
        w.show();
        // On the offscreen platform that headless runs use, the window is only shown, never raised
        // or activated.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            w.raise();
            w.activateWindow();
        }
    } else if (auto it = windows_.find(model.formName()); it != windows_.end()) {
        it->second->hide();
    }
}

} // namespace velora
