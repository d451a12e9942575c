#include "presentation/management/SettingsScreen.h"

#include "data/SaveLayout.h"
#include "data/ShiftJis.h"
#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/Quitting.h"
#include "presentation/management/SaveFile.h"
#include "presentation/management/TitleOddsScreen.h"
#include "presentation/management/UnsavedPlay.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <optional>

namespace velora {
namespace {

// Asked only when the game in play holds something unsaved.
constexpr const char* kLoadQuestion =
    "いまのゲームに代えて、セーブしたゲームをロードします。よろしいですか？";

struct RenameGroupControls {
    RenameGroup group;
    int entries; // entries 0..entries-1 can be picked; the none entries cannot
    ControlName textBox;
    ControlName nextButton;
    std::optional<ControlName> previousButton; // none: the group has only ">>"
    ControlName applyButton;
};

constexpr RenameGroupControls kGroups[] = {
    {kRenameTeam, kTeams, settings_screen::kTeamNameBox, settings_screen::kTeamNext,
     settings_screen::kTeamPrevious, settings_screen::kRenameTeamButton},
    {kRenameDriver, kDrivers, settings_screen::kDriverNameBox, settings_screen::kDriverNext,
     settings_screen::kDriverPrevious, settings_screen::kRenameDriverButton},
    {kRenameEngine, kEngines, settings_screen::kEngineNameBox, settings_screen::kEngineNext,
     std::nullopt, settings_screen::kRenameEngineButton},
    {kRenameTyre, kTyres, settings_screen::kTyreNameBox, settings_screen::kTyreNext, std::nullopt,
     settings_screen::kRenameTyreButton},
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
        game.screens.main.setText(main_screen::kSecretarySpeech, saveMessages::kRefusedName);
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
    s.setRange(settings_screen::kGameSpeed, kMinGameSpeed, kMaxGameSpeed);
    s.setValue(settings_screen::kGameSpeed, game.state.gameSpeed);
    s.setEnabled(settings_screen::kSave, false);
    listSaveChoices(game);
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
    if (hasUnsavedPlay(game) && !game.ask(kLoadQuestion, {kUnsavedPlayWarning}))
        return;
    const std::vector<std::string>& paths = game.settingsVars.loadPaths;
    const int chosen = game.screens.settings.get(settings_screen::kLoadChoice).listIndex;
    const bool loaded = chosen >= 0 && chosen < static_cast<int>(paths.size())
                            ? loadGameFrom(game, paths[static_cast<size_t>(chosen)])
                            : loadGame(game);
    if (!loaded)
        return;
    // The last race was another game's: its report goes with it.
    game.raceRecord = RaceRecord{};
    game.unloadForm(kRaceReportForm);
    game.screens.main.setEnabled(main_screen::kRaceReport, false);
    refreshMainScreen(game);
    refreshTitleOdds(game); // an open odds window follows the game loaded
}

} // namespace

// The load chooser lists the saves there are, the last one first. Nothing is chosen
// at first: the load then takes the last save, as it always has.
void listSaveChoices(Game& game) {
    ScreenModel& s = game.screens.settings;
    s.clearItems(settings_screen::kLoadChoice);
    game.settingsVars.loadPaths.clear();
    for (const SaveChoice& choice : saveChoices(game.state)) {
        s.addItem(settings_screen::kLoadChoice, choice.label);
        game.settingsVars.loadPaths.push_back(choice.path);
    }
    s.setListIndex(settings_screen::kLoadChoice, -1);
}

void registerSettingsHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kSettingsForm, WindowEvent::Load, loadSettingsWindow);
    e.on(kSettingsForm, settings_screen::kGameSpeed, [](Game& g) {
        g.state.gameSpeed =
            static_cast<int16_t>(g.screens.settings.get(settings_screen::kGameSpeed).value);
    });
    for (const RenameGroupControls& group : kGroups) {
        e.on(kSettingsForm, group.nextButton, [&group](Game& g) { pick(g, group, +1); });
        if (group.previousButton)
            e.on(kSettingsForm, *group.previousButton, [&group](Game& g) { pick(g, group, -1); });
        e.on(kSettingsForm, group.applyButton, [&group](Game& g) { rename(g, group); });
    }
    e.on(kSettingsForm, settings_screen::kSave, save);
    e.on(kSettingsForm, settings_screen::kLoad, load);
    e.on(kSettingsForm, settings_screen::kClose, [](Game& g) { g.unloadForm(kSettingsForm); });
    e.on(kSettingsForm, settings_screen::kQuit, askToQuit);
}

} // namespace velora
