#pragma once
// The race-weekend window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::race_screen {

// Header: the round, what the race is doing, the commentator and the team's names.
inline constexpr ControlName kRoundTitle{"Label2(6)"};
inline constexpr ControlName kStatus{"Label6"};
inline constexpr ControlName kCommentary{"Label13"};
inline constexpr ControlName kTeamHeader{"Label8"};
inline constexpr ControlName kEngineHeader{"Label9"};
inline constexpr ControlName kTyreHeader{"Label11"};
inline constexpr ControlName kSeasonHeader{"Label10"};
inline constexpr ControlName kAnnouncerPicture{"Image1(2)"};
inline constexpr ControlName kCoursePicture{"Image3"};
inline constexpr ControlName kRecordDriver{"Label14"};
inline constexpr ControlName kRecordTime{"Label15"};

// The player's two cars, by seat (0 the first driver, 1 the second).
inline constexpr ControlName kDriverPicture[] = {ControlName{"Image4(0)"},
                                                 ControlName{"Image4(1)"}};
inline constexpr ControlName kRadio[] = {ControlName{"Label5(0)"}, ControlName{"Label5(1)"}};
inline constexpr ControlName kDriverName[] = {ControlName{"Label3(20)"}, ControlName{"Label3(21)"}};
inline constexpr ControlName kPosition[] = {ControlName{"Label7(0)"}, ControlName{"Label7(1)"}};
inline constexpr ControlName kBestLap[] = {ControlName{"Label300"}, ControlName{"Label400"}};
inline constexpr ControlName kLapList[] = {ControlName{"List100"}, ControlName{"List200"}};
inline constexpr ControlName kPaceUp[] = {ControlName{"Command3"}, ControlName{"Command7"}};
inline constexpr ControlName kPaceDown[] = {ControlName{"Command1"}, ControlName{"Command6"}};
inline constexpr ControlName kPitIn[] = {ControlName{"Command19"}, ControlName{"Command4"}};

// The gap shown under the presented car.
inline constexpr ControlName kGap{"Label1(1)"};

// The car panel: slot 0 shows even ranks, slot 1 odd ranks, slot 2 retired cars.
inline constexpr ControlName kPanelPhoto[] = {ControlName{"Image5(0)"}, ControlName{"Image5(1)"},
                                              ControlName{"Image5(2)"}};
inline constexpr ControlName kPanelCar[] = {ControlName{"Image6(0)"}, ControlName{"Image6(1)"},
                                            ControlName{"Image6(2)"}};
inline constexpr ControlName kPanelDriver[] = {ControlName{"Label12(0)"}, ControlName{"Label12(1)"},
                                               ControlName{"Label12(2)"}};
inline constexpr ControlName kPanelTeam[] = {ControlName{"Label16(0)"}, ControlName{"Label16(1)"},
                                             ControlName{"Label16(2)"}};

// The timing board: column headings, then one label per rank in each column.
inline constexpr ControlName kBoardHeading[] = {
    ControlName{"Label24(0)"}, ControlName{"Label24(1)"}, ControlName{"Label24(2)"},
    ControlName{"Label24(3)"}, ControlName{"Label24(4)"}, ControlName{"Label24(5)"}};
inline constexpr ControlName kBoardChange[] = {
    ControlName{"Label4(0)"},  ControlName{"Label4(1)"},  ControlName{"Label4(2)"},
    ControlName{"Label4(3)"},  ControlName{"Label4(4)"},  ControlName{"Label4(5)"},
    ControlName{"Label4(6)"},  ControlName{"Label4(7)"},  ControlName{"Label4(8)"},
    ControlName{"Label4(9)"},  ControlName{"Label4(10)"}, ControlName{"Label4(11)"},
    ControlName{"Label4(12)"}, ControlName{"Label4(13)"}, ControlName{"Label4(14)"},
    ControlName{"Label4(15)"}, ControlName{"Label4(16)"}, ControlName{"Label4(17)"},
    ControlName{"Label4(18)"}, ControlName{"Label4(19)"}};
inline constexpr ControlName kBoardPosition[] = {
    ControlName{"Label17(0)"},  ControlName{"Label17(1)"},  ControlName{"Label17(2)"},
    ControlName{"Label17(3)"},  ControlName{"Label17(4)"},  ControlName{"Label17(5)"},
    ControlName{"Label17(6)"},  ControlName{"Label17(7)"},  ControlName{"Label17(8)"},
    ControlName{"Label17(9)"},  ControlName{"Label17(10)"}, ControlName{"Label17(11)"},
    ControlName{"Label17(12)"}, ControlName{"Label17(13)"}, ControlName{"Label17(14)"},
    ControlName{"Label17(15)"}, ControlName{"Label17(16)"}, ControlName{"Label17(17)"},
    ControlName{"Label17(18)"}, ControlName{"Label17(19)"}};
inline constexpr ControlName kBoardDriver[] = {
    ControlName{"Label21(0)"},  ControlName{"Label21(1)"},  ControlName{"Label21(2)"},
    ControlName{"Label21(3)"},  ControlName{"Label21(4)"},  ControlName{"Label21(5)"},
    ControlName{"Label21(6)"},  ControlName{"Label21(7)"},  ControlName{"Label21(8)"},
    ControlName{"Label21(9)"},  ControlName{"Label21(10)"}, ControlName{"Label21(11)"},
    ControlName{"Label21(12)"}, ControlName{"Label21(13)"}, ControlName{"Label21(14)"},
    ControlName{"Label21(15)"}, ControlName{"Label21(16)"}, ControlName{"Label21(17)"},
    ControlName{"Label21(18)"}, ControlName{"Label21(19)"}};
inline constexpr ControlName kBoardGap[] = {
    ControlName{"Label19(0)"},  ControlName{"Label19(1)"},  ControlName{"Label19(2)"},
    ControlName{"Label19(3)"},  ControlName{"Label19(4)"},  ControlName{"Label19(5)"},
    ControlName{"Label19(6)"},  ControlName{"Label19(7)"},  ControlName{"Label19(8)"},
    ControlName{"Label19(9)"},  ControlName{"Label19(10)"}, ControlName{"Label19(11)"},
    ControlName{"Label19(12)"}, ControlName{"Label19(13)"}, ControlName{"Label19(14)"},
    ControlName{"Label19(15)"}, ControlName{"Label19(16)"}, ControlName{"Label19(17)"},
    ControlName{"Label19(18)"}, ControlName{"Label19(19)"}};
inline constexpr ControlName kBoardTime[] = {
    ControlName{"Label18(0)"},  ControlName{"Label18(1)"},  ControlName{"Label18(2)"},
    ControlName{"Label18(3)"},  ControlName{"Label18(4)"},  ControlName{"Label18(5)"},
    ControlName{"Label18(6)"},  ControlName{"Label18(7)"},  ControlName{"Label18(8)"},
    ControlName{"Label18(9)"},  ControlName{"Label18(10)"}, ControlName{"Label18(11)"},
    ControlName{"Label18(12)"}, ControlName{"Label18(13)"}, ControlName{"Label18(14)"},
    ControlName{"Label18(15)"}, ControlName{"Label18(16)"}, ControlName{"Label18(17)"},
    ControlName{"Label18(18)"}, ControlName{"Label18(19)"}};
inline constexpr ControlName kBoardPits[] = {
    ControlName{"Label20(0)"},  ControlName{"Label20(1)"},  ControlName{"Label20(2)"},
    ControlName{"Label20(3)"},  ControlName{"Label20(4)"},  ControlName{"Label20(5)"},
    ControlName{"Label20(6)"},  ControlName{"Label20(7)"},  ControlName{"Label20(8)"},
    ControlName{"Label20(9)"},  ControlName{"Label20(10)"}, ControlName{"Label20(11)"},
    ControlName{"Label20(12)"}, ControlName{"Label20(13)"}, ControlName{"Label20(14)"},
    ControlName{"Label20(15)"}, ControlName{"Label20(16)"}, ControlName{"Label20(17)"},
    ControlName{"Label20(18)"}, ControlName{"Label20(19)"}};
inline constexpr ControlName kBoardTeamEngine[] = {
    ControlName{"Label22(0)"},  ControlName{"Label22(1)"},  ControlName{"Label22(2)"},
    ControlName{"Label22(3)"},  ControlName{"Label22(4)"},  ControlName{"Label22(5)"},
    ControlName{"Label22(6)"},  ControlName{"Label22(7)"},  ControlName{"Label22(8)"},
    ControlName{"Label22(9)"},  ControlName{"Label22(10)"}, ControlName{"Label22(11)"},
    ControlName{"Label22(12)"}, ControlName{"Label22(13)"}, ControlName{"Label22(14)"},
    ControlName{"Label22(15)"}, ControlName{"Label22(16)"}, ControlName{"Label22(17)"},
    ControlName{"Label22(18)"}, ControlName{"Label22(19)"}};

// Buttons and the game speed.
inline constexpr ControlName kStart{"Command2"};
inline constexpr ControlName kPoints{"Command8"};
// The race report, live, and the jump to the race's result.
inline constexpr ControlName kReport{"CommandReport"};
inline constexpr ControlName kSkip{"CommandSkip"};
inline constexpr ControlName kSpeedSlider{"Slider1"};

// Sorting lists that are never shown.
inline constexpr ControlName kDriverSorter{"List1"};
inline constexpr ControlName kTeamSorter{"List3"};

} // namespace velora::race_screen
