#pragma once
// The windows' control lists, and their names as the game knows them.
#include "data/GameState.h"
#include "presentation/screens/FormNames.h"
#include "presentation/screens/ScreenModel.h"

#include <span>

namespace velora {

std::span<const ControlDef> splashControls();
std::span<const ControlDef> mainScreenControls();
std::span<const ControlDef> raceScreenControls();
std::span<const ControlDef> settingsControls();
std::span<const ControlDef> pointsControls();
std::span<const ControlDef> raceReportControls();
std::span<const ControlDef> titleOddsControls();

} // namespace velora
