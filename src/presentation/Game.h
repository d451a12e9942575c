#pragma once
// One running game: the world (tables, the season's globals, the random generator,
// the race arrays), the windows' models and variables, and the host, whose clock the
// draws are re-seeded from. Rules that show nothing take the world and the clock
// alone, the others a Game&; there are no globals.
#include "data/DrawClock.h"
#include "engine/GameWorld.h"
#include "engine/race/RaceRecord.h"
#include "presentation/EventTable.h"
#include "presentation/Host.h"
#include "presentation/management/MainScreenVars.h"
#include "presentation/management/OddsCache.h"
#include "presentation/screens/Forms.h"
#include "presentation/screens/SettingsVars.h"
#include "presentation/steps/StepTable.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace velora {

struct Screens {
    Screens();
    ScreenModel splash;
    ScreenModel main;
    ScreenModel race;
    ScreenModel settings;
    ScreenModel points;
    ScreenModel raceReport;
    ScreenModel titleOdds;
    // Throws std::out_of_range for an unknown window name.
    ScreenModel& byName(std::string_view form);
    std::vector<ScreenModel*> all() {
        return {&splash, &main, &race, &settings, &points, &raceReport, &titleOdds};
    }
};

class Game : public GameWorld, public DrawClock {
public:
    explicit Game(Host& host, uint32_t seed = 0x50000);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& host;
    Screens screens;
    MainScreenVars mainVars;
    SettingsVars settingsVars;
    RaceRecord raceRecord; // the weekend's race, for the report; never saved
    OddsCache oddsCache;   // the title odds and their background computation; never saved
    EventTable events;
    StepTable steps;
    // The game as last saved, loaded or started (management/UnsavedPlay.h).
    std::optional<std::size_t> savedPlay;

    // A draw taken the game's usual way: re-seed from the clock, then draw.
    float reseededDraw();
    // A whole number from 0 to 9 drawn the same way: Int(draw * 10), the product in double.
    int reseededDigit();
    void waitMs(long ms);
    // Skipping to a race's result: waits are passed over, but their length still moves
    // the clock the draws are seeded from, so the race ends as it would have if watched.
    void skipWaits(bool skip) { skippingWaits_ = skip; }
    bool skippingWaits() const { return skippingWaits_; }
    // Whether a sequence is inside one of its waits, where only what looks (and the
    // race's orders) may be used (screens/LiveDuringWaits.h).
    bool insideWait() const { return waitDepth_ > 0; }
    // Whether the player can act on the control now: a shown window, an enabled and
    // visible control, and, inside a wait, one that stays live.
    bool canAct(std::string_view form, std::string_view control);
    // The clock behind re-seeding: the host's clock plus every wait passed over.
    double clockSeconds();
    double secondsSinceMidnight() override { return clockSeconds(); }
    bool ask(const std::string& question) { return host.askYesNo(question); }
    bool ask(const std::string& question, const Host::Caution& caution) {
        return host.askYesNo(question, caution);
    }

    // Full path of a picture file in the pic folder beside the program.
    std::string picture(const std::string& file) const;
    std::string teamPicture(int teamIndex) const;
    std::string driverPicture(int driverIndex) const;
    std::string coursePicture(int round) const;

    // Windows: loading runs the window's load handler once; unloading forgets it.
    bool isLoaded(std::string_view form) const { return loaded_.count(std::string(form)) != 0; }
    void loadForm(std::string_view form);
    void showForm(std::string_view form);
    void unloadForm(std::string_view form);

    // What the user does. Each returns false when the control cannot take the action
    // (disabled, hidden window, out of range); the model is left unchanged then.
    bool click(std::string_view form, std::string_view control);
    bool click(std::string_view form, ControlName control) { return click(form, control.id); }
    bool choose(std::string_view form, std::string_view control, int index);
    bool slide(std::string_view form, std::string_view control, int value);
    bool type(std::string_view form, std::string_view control, const std::string& text);
    // The same for a control of a known window (screens/*Controls.h), whose type says
    // which window it is on.
    template <WindowControl C> bool click(C control) { return click(C::form, control.id); }
    template <WindowControl C> bool choose(C control, int index) {
        return choose(C::form, control.id, index);
    }
    template <WindowControl C> bool slide(C control, int value) {
        return slide(C::form, control.id, value);
    }
    template <WindowControl C> bool type(C control, const std::string& text) {
        return type(C::form, control.id, text);
    }
    // A close request from the window's close box; false when the window refuses it.
    bool requestClose(std::string_view form);

private:
    std::set<std::string> loaded_;
    bool skippingWaits_ = false;
    int waitDepth_ = 0;
    long long skippedMs_ = 0;
};

} // namespace velora
