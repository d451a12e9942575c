#pragma once
// The management screen's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::main_screen {

// The secretary at the bottom and the three drivers' speech beside their panels.
inline constexpr ControlName kSecretaryPicture{"Image1(12)"};
inline constexpr ControlName kSecretarySpeech{"Label5(0)"};
inline constexpr ControlName kFirstDriverSpeech{"Label5(3)"};
inline constexpr ControlName kSecondDriverSpeech{"Label5(1)"};
inline constexpr ControlName kTestDriverSpeech{"Label5(4)"};
inline constexpr ControlName kConfirm{"Command23"};
inline constexpr ControlName kConfirmLamp{"Label4"};

// Header.
inline constexpr ControlName kTeamHeader{"Label8"};
inline constexpr ControlName kEngineHeader{"Label9"};
inline constexpr ControlName kTyreHeader{"Label11"};
inline constexpr ControlName kSeasonHeader{"Label10"};
inline constexpr ControlName kMoney{"Label6"};
inline constexpr ControlName kSettings{"Command20"};

// Team panel and the team pickers.
inline constexpr ControlName kTeamPicture{"Image2(0)"};
inline constexpr ControlName kTeamName{"Label3(1)"};
inline constexpr ControlName kTeamPrevious{"Command31"};
inline constexpr ControlName kTeamNext{"Command30"};

// First driver.
inline constexpr ControlName kFirstDriverPicture{"Image4(0)"};
inline constexpr ControlName kFirstDriverName{"Label3(20)"};
inline constexpr ControlName kFirstDriverPrevious{"Command6"};
inline constexpr ControlName kFirstDriverNext{"Command7"};
inline constexpr ControlName kFirstDriverCondition{"Command3"};
inline constexpr ControlName kFirstDriverCareer{"Command4"};
inline constexpr ControlName kFirstDriverSwap{"Command5"};

// Second driver.
inline constexpr ControlName kSecondDriverPicture{"Image4(1)"};
inline constexpr ControlName kSecondDriverName{"Label3(21)"};
inline constexpr ControlName kSecondDriverPrevious{"Command11"};
inline constexpr ControlName kSecondDriverNext{"Command12"};
inline constexpr ControlName kSecondDriverCondition{"Command8"};
inline constexpr ControlName kSecondDriverCareer{"Command2"};
inline constexpr ControlName kSecondDriverSwap{"Command9"};

// Test driver.
inline constexpr ControlName kTestDriverPicture{"Image4(3)"};
inline constexpr ControlName kTestDriverName{"Label3(0)"};
inline constexpr ControlName kTestDriverPrevious{"Command16"};
inline constexpr ControlName kTestDriverNext{"Command17"};
inline constexpr ControlName kTestDriverCondition{"Command13"};
inline constexpr ControlName kTestDriverCareer{"Command14"};

// Suppliers.
inline constexpr ControlName kEnginePicture{"Image4(2)"};
inline constexpr ControlName kEngineName{"Label3(2)"};
inline constexpr ControlName kEngineNext{"Command19"};
inline constexpr ControlName kTyrePicture{"Image4(6)"};
inline constexpr ControlName kTyreName{"Label3(3)"};
inline constexpr ControlName kTyreNext{"Command22"};

// Development, test run and scouting.
inline constexpr ControlName kDevelopChassis{"Command21"};
inline constexpr ControlName kDevelopEngine{"Command24"};
inline constexpr ControlName kDevelopTyres{"Command25"};
inline constexpr ControlName kSetupSlider{"Slider1"};
inline constexpr ControlName kTestRun{"Command32"};
inline constexpr ControlName kTestLapTime{"Label18(0)"};
inline constexpr ControlName kScoutedTeam{"Combo3"};
inline constexpr ControlName kScout{"Command15"};

// The round and its course.
inline constexpr ControlName kRoundTitle{"Label2"};
inline constexpr ControlName kCoursePicture{"Image3"};
inline constexpr ControlName kCourseText{"Label1"};

// Standings: the shown list, its hidden sorting list, the season pickers and the record choosers.
inline constexpr ControlName kStandingsFrame{"Frame4"};
inline constexpr ControlName kStandingsList{"List1"};
inline constexpr ControlName kStandingsSorter{"List2"};
inline constexpr ControlName kConstructorsStandings{"Command28"};
inline constexpr ControlName kDriversStandings{"Command29"};
inline constexpr ControlName kOlderSeason{"Command10"};
inline constexpr ControlName kNewerSeason{"Command18"};
inline constexpr ControlName kTeamRecord{"Combo1"};
inline constexpr ControlName kDriverRecord{"Combo2"};
// How the championships may still end: the title odds window.
inline constexpr ControlName kTitleOdds{"CommandOdds"};

// The last race's report, until the next weekend starts.
inline constexpr ControlName kRaceReport{"CommandReport"};

// Present on the window; nothing writes to them (the game plays no sound).
inline constexpr ControlName kStatusBar{"StatusBar1"};
inline constexpr ControlName kSoundPlayer{"MMControl1"};

} // namespace velora::main_screen
