// Control names: each window's names are distinct, the rules' constants resolve to
// the window's own controls, and a name a window lacks is refused by every user
// action without a change or an exception.
#include "FakeHost.h"
#include "engine/World.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace velora {
namespace {

TEST(ControlNames, EachWindowNamesItsControlsOnce) {
    test::FakeHost host;
    Game game{host};
    for (const ScreenModel* screen : game.screens.all()) {
        SCOPED_TRACE(screen->formName());
        const std::vector<std::string>& names = screen->controlNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    }
}

TEST(ControlNames, FindResolvesTheWindowsOwnNamesOnly) {
    test::FakeHost host;
    Game game{host};
    EXPECT_EQ(game.screens.main.find("Command23"), main_screen::kConfirm);
    EXPECT_EQ(game.screens.race.find("Label22(19)"), race_screen::kBoardTeamEngine[19]);
    EXPECT_EQ(game.screens.main.find("Label22(19)"), std::nullopt);
    EXPECT_EQ(game.screens.main.find(""), std::nullopt);
}

TEST(ControlNames, UserActionsRefuseANameTheWindowLacks) {
    test::FakeHost host;
    Game game{host};
    createWorld(game);
    game.showForm(kMainForm);
    const int16_t money = game.state.money;
    const int16_t step = game.state.dialogueStep;
    for (std::string_view name : {"Nope", "Command23 ", "command23", "Label5", "Form_Load"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game.click(kMainForm, name));
        EXPECT_FALSE(game.choose(kMainForm, name, 0));
        EXPECT_FALSE(game.slide(kMainForm, name, 0));
        EXPECT_FALSE(game.type(kMainForm, name, "x"));
    }
    EXPECT_EQ(game.state.money, money);
    EXPECT_EQ(game.state.dialogueStep, step);
}

// A plain name carries no window, so only a window's own control type can be handed
// to the game without naming the window.
static_assert(!WindowControl<ControlName>);
static_assert(WindowControl<MainControl> && WindowControl<RaceControl>);

// Several windows use the same name for different controls; a typed control acts on
// its own window whichever windows are shown.
TEST(ControlNames, ATypedControlActsOnItsOwnWindow) {
    test::FakeHost host;
    Game game{host};
    createWorld(game);
    game.showForm(kMainForm);
    game.screens.main.setEnabled(main_screen::kSecondDriverCareer, true);
    const struct {
        const char* what;
        bool raceShown;
        bool settingsShown;
    } cases[] = {{"the main screen alone", false, false},
                 {"the race window shown", true, false},
                 {"the settings window shown", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.screens.race.setShown(c.raceShown);
        game.screens.settings.setShown(c.settingsShown);
        game.screens.race.setEnabled(race_screen::kStart, false);
        game.screens.settings.setEnabled(settings_screen::kLoad, false);
        // The same name on each window: only the main screen's is enabled.
        ASSERT_EQ(main_screen::kSecondDriverCareer.id, race_screen::kStart.id);
        ASSERT_EQ(main_screen::kSecondDriverCareer.id, settings_screen::kLoad.id);
        EXPECT_FALSE(game.click(race_screen::kStart));
        EXPECT_FALSE(game.click(settings_screen::kLoad));
        EXPECT_TRUE(game.click(main_screen::kSecondDriverCareer));
    }
}

} // namespace
} // namespace velora
