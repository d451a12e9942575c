#pragma once
// The title odds window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::title_odds {

inline constexpr ControlName kTitle{"LabelTitle"};
// What the odds stand on (the rounds still to race, the seasons simulated) or how far
// the simulations have come, with the progress bar beside it.
inline constexpr ControlName kStatus{"LabelStatus"};
inline constexpr ControlName kProgress{"ProgressOdds"};
// One line per driver and per team, in the order of the standings, under a line of
// column headings.
inline constexpr ControlName kDriversHeading{"LabelDrivers"};
inline constexpr ControlName kDriverColumns{"LabelDriverColumns"};
inline constexpr ControlName kDriverList{"ListDrivers"};
inline constexpr ControlName kTeamsHeading{"LabelTeams"};
inline constexpr ControlName kTeamColumns{"LabelTeamColumns"};
inline constexpr ControlName kTeamList{"ListTeams"};
// What the columns mean.
inline constexpr ControlName kLegend{"LabelLegend"};
inline constexpr ControlName kClose{"CommandClose"};

} // namespace velora::title_odds
