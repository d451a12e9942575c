// Nothing re-enters a running sequence: inside its waits, whatever would start
// another sequence or replace the game is refused, and what only looks stays live.
#include "SeasonWorld.h"
#include "presentation/screens/SettingsControls.h"

#include <gtest/gtest.h>

namespace velora::test {
namespace {

struct Reentry : SeasonWorld {
    Reentry() {
        game.state.mainScreenReady = 1; // the main screen comes back as after a race
        game.showForm(kMainForm);
        game.showForm(kSettingsForm);
        game.screens.settings.setEnabled(settings_screen::kSave, true);
    }
};

// The rivals' news: nine waits of two seconds (the confirm button is greyed out
// meanwhile). A load, a save, a rename or a picker pressed inside one of them is
// refused; the standings may still be opened. The sequence ends where its rules say.
TEST_F(Reentry, InsideTheRivalsNewsOnlyWhatLooksIsLive) {
    const struct {
        const char* form;
        ControlName control;
        bool accepted;
    } cases[] = {
        {kSettingsForm, settings_screen::kLoad, false},
        {kSettingsForm, settings_screen::kSave, false},
        {kSettingsForm, settings_screen::kRenameTeamButton, false},
        {kSettingsForm, settings_screen::kQuit, false},
        {kMainForm, main_screen::kSettings, false},
        {kMainForm, main_screen::kTeamNext, false},
        {kMainForm, main_screen::kDevelopChassis, false},
        {kMainForm, main_screen::kDriversStandings, true},
    };
    for (const auto& c : cases)
        game.screens.byName(c.form).setEnabled(c.control, true);
    std::vector<std::string> wrong;
    for (size_t i = 0; i < std::size(cases); ++i)
        host.duringWait[i] = [&, i] {
            EXPECT_TRUE(game.insideWait());
            const auto& c = cases[i];
            const Control& before = game.screens.byName(c.form).get(c.control);
            EXPECT_TRUE(before.enabled && before.visible) << c.control.id;
            if (game.click(c.form, c.control.id) != c.accepted)
                wrong.push_back(c.control.str());
        };
    game.state.round = 4;
    press(Step::ShowRivalDevelopment);
    EXPECT_EQ(wrong, std::vector<std::string>{});
    EXPECT_EQ(host.waits.size(), 9u) << "the news ran to its end";
    EXPECT_EQ(step(), Step::AwaitPreparation);
    EXPECT_FALSE(game.insideWait());
    EXPECT_TRUE(game.canAct(kMainForm, main_screen::kConfirm.id)) << "live again afterwards";
}

// A development shows its result for two seconds. The confirm button stays lit, but
// pressed inside that wait it would leave for the circuit in the middle of the
// development: it is refused, and the owner is still asked when the wait is over.
TEST_F(Reentry, TheConfirmButtonInsideADevelopmentWaitsForIt) {
    game.state.round = 4;
    press(Step::AwaitPreparation);
    ASSERT_EQ(step(), Step::LeaveForRace);
    host.answers = {true};
    bool confirmed = true;
    host.duringWait[0] = [&] { confirmed = game.click(main_screen::kConfirm); };
    ASSERT_TRUE(game.click(main_screen::kDevelopChassis));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(host.questions, std::vector<std::string>{}) << "nobody asked to leave";
    EXPECT_FALSE(game.screens.race.shown());
    EXPECT_EQ(step(), Step::LeaveForRace);
    EXPECT_TRUE(game.click(main_screen::kConfirm));
    EXPECT_EQ(step(), Step::AtRace);
    EXPECT_TRUE(game.screens.race.shown());
}

} // namespace
} // namespace velora::test
