#pragma once
// The title odds window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the title odds window.
struct TitleOddsControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kTitleOddsForm;
};

} // namespace velora

namespace velora::title_odds {

inline constexpr TitleOddsControl kTitle{"LabelTitle"};
// What the odds stand on (the rounds still to race, the seasons simulated) or how far
// the simulations have come, with the progress bar beside it.
inline constexpr TitleOddsControl kStatus{"LabelStatus"};
inline constexpr TitleOddsControl kProgress{"ProgressOdds"};
// One line per driver and per team, in the order of the standings, under a line of
// column headings.
inline constexpr TitleOddsControl kDriversHeading{"LabelDrivers"};
inline constexpr TitleOddsControl kDriverColumns{"LabelDriverColumns"};
inline constexpr TitleOddsControl kDriverList{"ListDrivers"};
inline constexpr TitleOddsControl kTeamsHeading{"LabelTeams"};
inline constexpr TitleOddsControl kTeamColumns{"LabelTeamColumns"};
inline constexpr TitleOddsControl kTeamList{"ListTeams"};
// What the columns mean.
inline constexpr TitleOddsControl kLegend{"LabelLegend"};
inline constexpr TitleOddsControl kClose{"CommandClose"};

} // namespace velora::title_odds
