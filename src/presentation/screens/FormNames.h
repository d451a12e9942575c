#pragma once
// The windows' names as the game knows them: the names scripts use and the name each
// window's controls carry with them (screens/*Controls.h).

namespace velora {

inline constexpr const char* kSplash = "frmSplash";
inline constexpr const char* kMainForm = "Form1";
inline constexpr const char* kRaceForm = "Form2";
inline constexpr const char* kSettingsForm = "Form4";
inline constexpr const char* kPointsForm = "Form5";
inline constexpr const char* kRaceReportForm = "RaceReport";
inline constexpr const char* kTitleOddsForm = "TitleOdds";

} // namespace velora
