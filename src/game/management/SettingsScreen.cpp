#include "management/SettingsScreen.h"

#include "Game.h"
#include "data/SaveFile.h"
#include "data/SaveLayout.h"
#include "data/ShiftJis.h"
#include "management/MainScreen.h"

#include <optional>

namespace velora {
namespace {

constexpr const char* kQuitQuestion = "ゲームを終了いたします。よろしいですか？";

struct RenameGroupControls {
    RenameGroup group;
    int entries; // entries 0..entries-1 can be picked; the none entries cannot
    const char* textBox;
    const char* nextButton;
    const char* previousButton; // nullptr: the group has only ">>"
    const char* applyButton;
};

constexpr RenameGroupControls kGroups[] = {
    {kRenameTeam, kTeams, "Text1", "Command5", "Command8", "Command3"},
    {kRenameDriver, kDrivers, "Text2", "Command9", "Command10", "Command13"},
    {kRenameEngine, kEngines, "Text3", "Command11", nullptr, "Command14"},
    {kRenameTyre, kTyres, "Text4", "Command6", nullptr, "Command15"},
};

std::string& nameOf(Game& game, RenameGroup group, int index) {
    switch (group) {
    case kRenameTeam:
        return game.team(index).name;
    case kRenameDriver:
        return game.driver(index).name;
    case kRenameEngine:
        return game.tables.engines.at(index).name;
    case kRenameTyre:
        break;
    }
    return game.tables.tyres.at(index).name;
}

// The first press of a picker starts at its end of the list; later presses step
// and wrap around.
void pick(Game& game, const RenameGroupControls& g, int step) {
    SettingsVars& v = game.settingsVars;
    int16_t& cursor = v.cursor[g.group];
    if (!v.picked[g.group]) {
        v.picked[g.group] = true;
        cursor = static_cast<int16_t>(step > 0 ? 0 : g.entries - 1);
    } else {
        cursor = static_cast<int16_t>((cursor + step + g.entries) % g.entries);
    }
    game.screens.settings.setText(g.textBox, nameOf(game, g.group, cursor));
}

// A name is kept in the save file as one line of CP932, so a line break or a
// character CP932 lacks is refused here rather than spoiling a later save. A few
// characters come back from CP932 as others (〜 as ～, − as －, ¥ as \): the name
// is taken as it will read back from the file, so a load never changes it.
std::optional<std::string> nameAsSaved(const std::string& name) {
    if (name.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    auto bytes = utf8ToCp932(name);
    return bytes ? cp932ToUtf8(*bytes) : std::nullopt;
}

void rename(Game& game, const RenameGroupControls& g) {
    auto name = nameAsSaved(game.screens.settings.text(g.textBox));
    if (!name) {
        game.screens.main.setText("Label5(0)", saveMessages::kRefusedName);
        return;
    }
    // The player sees at once what will be saved.
    game.screens.settings.setText(g.textBox, *name);
    nameOf(game, g.group, game.settingsVars.cursor[g.group]) = *name;
    refreshMainScreen(game);
}

void loadSettingsWindow(Game& game) {
    ScreenModel& s = game.screens.settings;
    game.settingsVars = SettingsVars{};
    s.setRange("Slider1", kMinGameSpeed, kMaxGameSpeed);
    s.setValue("Slider1", game.state.gameSpeed);
    s.setEnabled("Command1", false);
}

void save(Game& game) {
    // A failed save leaves the window open, Save still enabled, so the player
    // can read the secretary's reason and try again.
    if (!saveGame(game))
        return;
    game.waitMs(100);
    game.unloadForm(kSettingsForm);
}

void load(Game& game) {
    if (loadGame(game))
        refreshMainScreen(game);
}

void quit(Game& game) {
    if (!game.ask(kQuitQuestion))
        return;
    game.unloadForm(kMainForm);
    game.unloadForm(kSettingsForm);
    game.host.endProgram();
}

} // namespace

void registerSettingsHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kSettingsForm, "Form_Load", loadSettingsWindow);
    e.on(kSettingsForm, "Slider1", [](Game& g) {
        g.state.gameSpeed = static_cast<int16_t>(g.screens.settings.get("Slider1").value);
    });
    for (const RenameGroupControls& group : kGroups) {
        e.on(kSettingsForm, group.nextButton, [&group](Game& g) { pick(g, group, +1); });
        if (group.previousButton)
            e.on(kSettingsForm, group.previousButton, [&group](Game& g) { pick(g, group, -1); });
        e.on(kSettingsForm, group.applyButton, [&group](Game& g) { rename(g, group); });
    }
    e.on(kSettingsForm, "Command1", save);
    e.on(kSettingsForm, "Command2", load);
    e.on(kSettingsForm, "Command12", [](Game& g) { g.unloadForm(kSettingsForm); });
    e.on(kSettingsForm, "Command7", quit);
}

} // namespace velora
