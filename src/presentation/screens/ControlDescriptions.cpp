/*
 * Holds the spoken names for controls whose own text does not name them. They form a constant
 * table of form, control and name that controlDescriptions hands out as a span. The span views a
 * constexpr array with static storage, so it stays valid for the whole program, and the names view
 * string literals.
 */
#include "presentation/screens/ControlDescriptions.h"

#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <array>

namespace velora {
namespace {

namespace m = main_screen;
namespace s = settings_screen;

// std::array deduces ControlDescription and the count from the entries, so adding a line needs no
// other change. Entries are keyed by form and control together, so the same kind of picker on two
// windows has one entry per window.
constexpr std::array kDescriptions = {
    ControlDescription{kMainForm, m::kSetupSlider, "テスト走行のセッティング"},
    ControlDescription{kMainForm, m::kScoutedTeam, "調査するチーム"},
    ControlDescription{kMainForm, m::kTeamRecord, "チームの成績"},
    ControlDescription{kMainForm, m::kDriverRecord, "ドライバーの成績"},
    ControlDescription{kMainForm, m::kTeamPrevious, "前のチーム"},
    ControlDescription{kMainForm, m::kTeamNext, "次のチーム"},
    ControlDescription{kMainForm, m::kFirstDriverPrevious, "1人目のドライバー、前の候補"},
    ControlDescription{kMainForm, m::kFirstDriverNext, "1人目のドライバー、次の候補"},
    ControlDescription{kMainForm, m::kSecondDriverPrevious, "2人目のドライバー、前の候補"},
    ControlDescription{kMainForm, m::kSecondDriverNext, "2人目のドライバー、次の候補"},
    ControlDescription{kMainForm, m::kTestDriverPrevious, "テストドライバー、前の候補"},
    ControlDescription{kMainForm, m::kTestDriverNext, "テストドライバー、次の候補"},
    ControlDescription{kMainForm, m::kEngineNext, "次のエンジン"},
    ControlDescription{kMainForm, m::kTyreNext, "次のタイヤ"},
    ControlDescription{kMainForm, m::kOlderSeason, "前のシーズンの順位"},
    ControlDescription{kMainForm, m::kNewerSeason, "次のシーズンの順位"},
    ControlDescription{kRaceForm, race_screen::kSpeedSlider, "レースの進む速さ"},
    // "57/58": laps still to run out of the race's laps, not the lap under way.
    ControlDescription{kRaceForm, race_screen::kStatus, "残り周回数／総周回数"},
    ControlDescription{kSettingsForm, s::kTeamNameBox, "チーム名"},
    ControlDescription{kSettingsForm, s::kDriverNameBox, "ドライバー名"},
    ControlDescription{kSettingsForm, s::kEngineNameBox, "エンジン名"},
    ControlDescription{kSettingsForm, s::kTyreNameBox, "タイヤ名"},
    ControlDescription{kSettingsForm, s::kGameSpeed, "ゲームスピード"},
    ControlDescription{kSettingsForm, s::kTeamPrevious, "前のチーム"},
    ControlDescription{kSettingsForm, s::kTeamNext, "次のチーム"},
    ControlDescription{kSettingsForm, s::kDriverPrevious, "前のドライバー"},
    ControlDescription{kSettingsForm, s::kDriverNext, "次のドライバー"},
    ControlDescription{kSettingsForm, s::kEngineNext, "次のエンジン"},
    ControlDescription{kSettingsForm, s::kTyreNext, "次のタイヤ"},
};

} // namespace

// The array converts to the span directly, so callers get a view in the table's order, with the
// main window's entries first.
std::span<const ControlDescription> controlDescriptions() {
    return kDescriptions;
}

} // namespace velora
