/*
 * Holds the windows' models and runs what the user does through them: every action first checks
 * that the window is shown and the control can act, then updates the model, then fires the
 * control's handler from the event table. Loading, showing and unloading keep the set of loaded
 * windows and fire the windows' Load and Unload events. Waits either go to the host, counting
 * their depth so that insideWait() holds meanwhile, or, while skipping, are added up in
 * milliseconds that clockSeconds() adds to the host's clock. Because that clock feeds re-seeding,
 * a skipped race draws what a watched one would.
 */
#include "presentation/Game.h"

#include "data/Basic.h"
#include "presentation/GameHandlers.h"
#include "presentation/screens/LiveDuringWaits.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace velora {

Screens::Screens()
    : splash(kSplash, "", splashControls()),
      main(kMainForm, "Velora Grand Prix", mainScreenControls()),
      race(kRaceForm, "", raceScreenControls()),
      settings(kSettingsForm, "設定", settingsControls()),
      points(kPointsForm, "ポイント確認", pointsControls()),
      raceReport(kRaceReportForm, "レースレポート", raceReportControls()),
      titleOdds(kTitleOddsForm, "優勝確率", titleOddsControls()) {}

// A linear search over the seven models by form name.
ScreenModel& Screens::byName(std::string_view form) {
    for (ScreenModel* s : all())
        if (s->formName() == form)
            return *s;
    throw std::out_of_range("no window " + std::string(form));
}

// The handlers are registered during construction, so the event table is full before any window is
// loaded or any event fires.
Game::Game(Host& h, uint32_t seed) : GameWorld(seed), host(h) {
    registerGameHandlers(*this);
}

// The draw is multiplied by 10 and cut to a whole number: a draw of 0.57 gives 5.7 and then 5.
int Game::reseededDigit() {
    return static_cast<int>(basicInt(reseededDraw() * 10.0));
}

float Game::reseededDraw() {
    return velora::reseededDraw(random, *this);
}

// Not skipping, the guard raises waitDepth_ for as long as the host waits and lowers it when it
// leaves scope, even if the host throws. Nested waits count up, so insideWait() stays true until
// the outermost one ends.
void Game::waitMs(long ms) {
    if (!skippingWaits_) {
        // Counted, so that a press inside the wait cannot start another sequence.
        struct Inside {
            int& depth;
            explicit Inside(int& d) : depth(d) { ++depth; }
            ~Inside() { --depth; }
            Inside(const Inside&) = delete;
            Inside& operator=(const Inside&) = delete;
        } inside(waitDepth_);
        host.waitMs(ms);
        return;
    }
    // While skipping nothing waits; a length of zero or less adds nothing, just as the host
    // returns at once for it.
    if (ms > 0)
        skippedMs_ += ms;
}

// With 3600.0004 host seconds and 2500 ms passed over, hostMs rounds to 3600000, and the result is
// 3602500 / 1000 = 3602.5 seconds.
double Game::clockSeconds() {
    const double hostSeconds = host.secondsSinceMidnight();
    if (skippedMs_ == 0)
        return hostSeconds;
    // Added in whole milliseconds, the way the host's own clock counts them: a clock
    // that had waited gives the very same seconds, to the last bit the seed reads.
    const double hostMs = std::round(hostSeconds * 1000.0);
    return (hostMs + static_cast<double>(skippedMs_)) / 1000.0;
}

std::string Game::picture(const std::string& file) const {
    // The folder and the file are joined with "/".
    return state.appFolder + "/pic/" + file;
}

namespace {

// prefix + number + extension, appended in turn: GCC 12 warns falsely (-Wrestrict)
// on a literal put before a temporary text.
std::string numberedFile(const char* prefix, long long number, const char* extension) {
    std::string file(prefix);
    file += numberText(number);
    file += extension;
    return file;
}

} // namespace

// Team 3 gives "i3.jpg".
std::string Game::teamPicture(int teamIndex) const {
    return picture(numberedFile("i", teamIndex, ".jpg"));
}

std::string Game::driverPicture(int driverIndex) const {
    // The file is numbered by the driver's driverNo, not by the index; at() throws
    // std::out_of_range for an index past the drivers' table.
    return picture(numberedFile("", tables.drivers.at(driverIndex).driverNo, ".gif"));
}

std::string Game::coursePicture(int round) const {
    return picture(numberedFile("f", round, ".gif"));
}

// The name is inserted before the Load handler runs, so a Load handler that loads the same window
// again returns at once. reset() puts the controls back to their captions before the handler sees
// them.
void Game::loadForm(std::string_view form) {
    if (isLoaded(form))
        return;
    loaded_.insert(std::string(form));
    screens.byName(form).reset();
    events.fire(*this, form, WindowEvent::Load);
}

// A window already shown is only brought to the front, so showing it twice does not run its Load
// handler again.
void Game::showForm(std::string_view form) {
    loadForm(form);
    ScreenModel& screen = screens.byName(form);
    if (screen.shown())
        screen.bringToFront();
    else
        screen.setShown(true);
}

// The window is hidden and forgotten before its Unload handler runs; unloading a window that is
// not loaded does nothing and fires nothing.
void Game::unloadForm(std::string_view form) {
    if (!isLoaded(form))
        return;
    screens.byName(form).setShown(false);
    loaded_.erase(std::string(form));
    events.fire(*this, form, WindowEvent::Unload);
}

namespace {
// The control the user acts on, if the window has it and it can take the action now.
std::optional<ControlName> usable(const ScreenModel& screen, std::string_view control,
                                  bool insideWait) {
    // The checks run in order: a shown window with the control, then an enabled and visible
    // control, then, inside a wait, one listed as staying live.
    const std::optional<ControlName> name = screen.find(control);
    if (!screen.shown() || !name)
        return std::nullopt;
    const Control& c = screen.get(*name);
    if (!c.enabled || !c.visible)
        return std::nullopt;
    if (insideWait && !staysLiveDuringWaits(screen.formName(), control))
        return std::nullopt;
    return name;
}
} // namespace

bool Game::canAct(std::string_view form, std::string_view control) {
    // The same test the actions use, so canAct(form, control) true means the action on it would
    // not be refused.
    return usable(screens.byName(form), control, insideWait()).has_value();
}

bool Game::click(std::string_view form, std::string_view control) {
    ScreenModel& screen = screens.byName(form);
    if (!usable(screen, control, insideWait()))
        return false;
    events.fire(*this, form, control);
    return true;
}

bool Game::choose(std::string_view form, std::string_view control, int index) {
    ScreenModel& screen = screens.byName(form);
    const std::optional<ControlName> name = usable(screen, control, insideWait());
    // An empty list refuses every index; a refused choice leaves the list index unchanged and
    // fires nothing.
    if (!name || index < 0 || index >= static_cast<int>(screen.get(*name).items.size()))
        return false;
    // The model takes the new index before the handler fires, so the handler reads the value just
    // chosen.
    screen.setListIndex(*name, index);
    events.fire(*this, form, control);
    return true;
}

bool Game::slide(std::string_view form, std::string_view control, int value) {
    ScreenModel& screen = screens.byName(form);
    const std::optional<ControlName> name = usable(screen, control, insideWait());
    if (!name)
        return false;
    const Control& c = screen.get(*name);
    // The range is inclusive: a slider from 0 to 10 takes both 0 and 10.
    if (value < c.minimum || value > c.maximum)
        return false;
    screen.setValue(*name, value);
    events.fire(*this, form, control);
    return true;
}

bool Game::type(std::string_view form, std::string_view control, const std::string& text) {
    ScreenModel& screen = screens.byName(form);
    const std::optional<ControlName> name = usable(screen, control, insideWait());
    if (!name)
        return false;
    // Any text is taken; only the control's usability is checked.
    screen.setText(*name, text);
    events.fire(*this, form, control);
    return true;
}

bool Game::requestClose(std::string_view form) {
    // A refusing window always answers false, whether or not its RefusedClose handler ran.
    if (events.refusesCloseBox(form)) {
        // Inside a wait nothing may start another sequence, a question included.
        if (!insideWait())
            events.fire(*this, form, WindowEvent::RefusedClose);
        return false;
    }
    // true even for a window that was not loaded, since unloading it then does nothing.
    unloadForm(form);
    return true;
}

} // namespace velora
