#pragma once
// The windows' control lists, and their names as the game knows them.
#include "data/GameState.h"
#include "presentation/screens/ScreenModel.h"

#include <span>

namespace velora {

inline constexpr const char* kSplash = "frmSplash";
inline constexpr const char* kMainForm = "Form1";
inline constexpr const char* kRaceForm = "Form2";
inline constexpr const char* kSettingsForm = "Form4";
inline constexpr const char* kPointsForm = "Form5";
inline constexpr const char* kRaceReportForm = "RaceReport";
inline constexpr const char* kTitleOddsForm = "TitleOdds";

std::span<const ControlDef> splashControls();
std::span<const ControlDef> mainScreenControls();
std::span<const ControlDef> raceScreenControls();
std::span<const ControlDef> settingsControls();
std::span<const ControlDef> pointsControls();
std::span<const ControlDef> raceReportControls();
std::span<const ControlDef> titleOddsControls();

} // namespace velora
