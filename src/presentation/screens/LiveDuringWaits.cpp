/*
 * Answers, window by window, whether a control may still be pressed while a sequence waits. On the
 * management screen only a fixed list of controls stays live, and on the race window everything
 * but kStart does. In settings only the game speed and close stay live, and the points, race
 * report and title odds windows keep every control. Any other form name yields false.
 */
#include "presentation/screens/LiveDuringWaits.h"

#include "presentation/screens/Forms.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"

#include <algorithm>
#include <initializer_list>

namespace velora {
namespace {

// Compares ids only, so an empty list or an id that is not in it gives false.
bool among(std::string_view control, std::initializer_list<ControlName> names) {
    return std::any_of(names.begin(), names.end(),
                       [control](ControlName n) { return n.id == control; });
}

} // namespace

bool staysLiveDuringWaits(std::string_view form, std::string_view control) {
    if (form == kMainForm)
        return among(control, {main_screen::kConstructorsStandings, main_screen::kDriversStandings,
                               main_screen::kOlderSeason, main_screen::kNewerSeason,
                               main_screen::kTeamRecord, main_screen::kDriverRecord,
                               main_screen::kTitleOdds, main_screen::kRaceReport});
    if (form == kRaceForm)
        return control != race_screen::kStart.id;
    if (form == kSettingsForm)
        return among(control, {settings_screen::kGameSpeed, settings_screen::kClose});
    // The points, race report and title odds windows only look.
    return form == kPointsForm || form == kRaceReportForm || form == kTitleOddsForm;
}

} // namespace velora
