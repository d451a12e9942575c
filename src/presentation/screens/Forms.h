#pragma once
// The windows' control lists, and their names as the game knows them.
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

// The range of the main screen's car set-up slider.
inline constexpr int kSetupSliderMin = -10;
inline constexpr int kSetupSliderMax = 10;

} // namespace velora
