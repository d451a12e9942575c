#pragma once
// The management screen's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the management screen.
struct MainControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kMainForm;
};

} // namespace velora

namespace velora::main_screen {

// The secretary at the bottom and the three drivers' speech beside their panels.
inline constexpr MainControl kSecretaryPicture{"Image1(12)"};
inline constexpr MainControl kSecretarySpeech{"Label5(0)"};
inline constexpr MainControl kFirstDriverSpeech{"Label5(3)"};
inline constexpr MainControl kSecondDriverSpeech{"Label5(1)"};
inline constexpr MainControl kTestDriverSpeech{"Label5(4)"};
inline constexpr MainControl kConfirm{"Command23"};
inline constexpr MainControl kConfirmLamp{"Label4"};

// Header.
inline constexpr MainControl kTeamHeader{"Label8"};
inline constexpr MainControl kEngineHeader{"Label9"};
inline constexpr MainControl kTyreHeader{"Label11"};
inline constexpr MainControl kSeasonHeader{"Label10"};
inline constexpr MainControl kMoney{"Label6"};
inline constexpr MainControl kSettings{"Command20"};

// Team panel and the team pickers.
inline constexpr MainControl kTeamPicture{"Image2(0)"};
inline constexpr MainControl kTeamName{"Label3(1)"};
inline constexpr MainControl kTeamPrevious{"Command31"};
inline constexpr MainControl kTeamNext{"Command30"};

// First driver.
inline constexpr MainControl kFirstDriverPicture{"Image4(0)"};
inline constexpr MainControl kFirstDriverName{"Label3(20)"};
inline constexpr MainControl kFirstDriverPrevious{"Command6"};
inline constexpr MainControl kFirstDriverNext{"Command7"};
inline constexpr MainControl kFirstDriverCondition{"Command3"};
inline constexpr MainControl kFirstDriverCareer{"Command4"};
inline constexpr MainControl kFirstDriverSwap{"Command5"};

// Second driver.
inline constexpr MainControl kSecondDriverPicture{"Image4(1)"};
inline constexpr MainControl kSecondDriverName{"Label3(21)"};
inline constexpr MainControl kSecondDriverPrevious{"Command11"};
inline constexpr MainControl kSecondDriverNext{"Command12"};
inline constexpr MainControl kSecondDriverCondition{"Command8"};
inline constexpr MainControl kSecondDriverCareer{"Command2"};
inline constexpr MainControl kSecondDriverSwap{"Command9"};

// Test driver.
inline constexpr MainControl kTestDriverPicture{"Image4(3)"};
inline constexpr MainControl kTestDriverName{"Label3(0)"};
inline constexpr MainControl kTestDriverPrevious{"Command16"};
inline constexpr MainControl kTestDriverNext{"Command17"};
inline constexpr MainControl kTestDriverCondition{"Command13"};
inline constexpr MainControl kTestDriverCareer{"Command14"};

// Suppliers.
inline constexpr MainControl kEnginePicture{"Image4(2)"};
inline constexpr MainControl kEngineName{"Label3(2)"};
inline constexpr MainControl kEngineNext{"Command19"};
inline constexpr MainControl kTyrePicture{"Image4(6)"};
inline constexpr MainControl kTyreName{"Label3(3)"};
inline constexpr MainControl kTyreNext{"Command22"};

// Development, test run and scouting.
inline constexpr MainControl kDevelopChassis{"Command21"};
inline constexpr MainControl kDevelopEngine{"Command24"};
inline constexpr MainControl kDevelopTyres{"Command25"};
inline constexpr MainControl kSetupSlider{"Slider1"};
inline constexpr MainControl kTestRun{"Command32"};
inline constexpr MainControl kTestLapTime{"Label18(0)"};
inline constexpr MainControl kScoutedTeam{"Combo3"};
inline constexpr MainControl kScout{"Command15"};

// The round and its course.
inline constexpr MainControl kRoundTitle{"Label2"};
inline constexpr MainControl kCoursePicture{"Image3"};
inline constexpr MainControl kCourseText{"Label1"};

// Standings: the shown list, its hidden sorting list, the season pickers and the record choosers.
inline constexpr MainControl kStandingsFrame{"Frame4"};
inline constexpr MainControl kStandingsList{"List1"};
inline constexpr MainControl kStandingsSorter{"List2"};
inline constexpr MainControl kConstructorsStandings{"Command28"};
inline constexpr MainControl kDriversStandings{"Command29"};
inline constexpr MainControl kOlderSeason{"Command10"};
inline constexpr MainControl kNewerSeason{"Command18"};
inline constexpr MainControl kTeamRecord{"Combo1"};
inline constexpr MainControl kDriverRecord{"Combo2"};
// How the championships may still end: the title odds window.
inline constexpr MainControl kTitleOdds{"CommandOdds"};

// The last race's report, until the next weekend starts.
inline constexpr MainControl kRaceReport{"CommandReport"};

// Present on the window; nothing writes to them (the game plays no sound).
inline constexpr MainControl kStatusBar{"StatusBar1"};
inline constexpr MainControl kSoundPlayer{"MMControl1"};

} // namespace velora::main_screen
