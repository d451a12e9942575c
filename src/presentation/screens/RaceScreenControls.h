/*
 * Names each control of the race-weekend window as a RaceControl constant, grouped by where it
 * sits, so the rules can address it through ScreenModel's setters. Controls that repeat per seat,
 * per panel slot or per board rank are arrays, so the code picks one by index rather than by
 * spelling out a name. Several ids match ids on the management screen, which means a control is
 * identified only by its form together with its id, as KeyShortcut stores both. The shortcut table
 * binds keys to the start, pace, pit, points, report and skip buttons, and staysLiveDuringWaits
 * keeps every control here except kStart usable during a wait.
 */
#pragma once
// The race-weekend window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the race-weekend window.
struct RaceControl : ControlName {
    using ControlName::ControlName;
    // This is the same kRaceForm that the shortcut table and staysLiveDuringWaits compare form
    // names with.
    static constexpr const char* form = kRaceForm;
};

} // namespace velora

namespace velora::race_screen {

// Header: the round, what the race is doing, the commentator and the team's names.
inline constexpr RaceControl kRoundTitle{"Label2(6)"};
inline constexpr RaceControl kStatus{"Label6"};
inline constexpr RaceControl kCommentary{"Label13"};
// Label8, Label9, Label11 and Label10 are also the ids of the management screen's header labels,
// so the form name is what tells them apart.
inline constexpr RaceControl kTeamHeader{"Label8"};
inline constexpr RaceControl kEngineHeader{"Label9"};
inline constexpr RaceControl kTyreHeader{"Label11"};
inline constexpr RaceControl kSeasonHeader{"Label10"};
inline constexpr RaceControl kAnnouncerPicture{"Image1(2)"};
// The management screen uses Image3 for its course picture too.
inline constexpr RaceControl kCoursePicture{"Image3"};
inline constexpr RaceControl kRecordDriver{"Label14"};
inline constexpr RaceControl kRecordTime{"Label15"};

// The player's two cars, by seat (0 the first driver, 1 the second).
inline constexpr RaceControl kDriverPicture[] = {RaceControl{"Image4(0)"},
                                                 RaceControl{"Image4(1)"}};
// Every seat array takes index 0 for the first driver and 1 for the second; those are its only
// valid indexes.
inline constexpr RaceControl kRadio[] = {RaceControl{"Label5(0)"}, RaceControl{"Label5(1)"}};
inline constexpr RaceControl kDriverName[] = {RaceControl{"Label3(20)"}, RaceControl{"Label3(21)"}};
inline constexpr RaceControl kPosition[] = {RaceControl{"Label7(0)"}, RaceControl{"Label7(1)"}};
// kBestLap[0] shares its id with the points window's constructors heading, which is a different
// form.
inline constexpr RaceControl kBestLap[] = {RaceControl{"Label300"}, RaceControl{"Label400"}};
inline constexpr RaceControl kLapList[] = {RaceControl{"List100"}, RaceControl{"List200"}};
// The shortcut table binds kPaceUp[0] and [1] to Q and P, kPaceDown to A and L and kPitIn to Z and
// M, so swapping entries in these arrays moves the keys to the other car.
inline constexpr RaceControl kPaceUp[] = {RaceControl{"Command3"}, RaceControl{"Command7"}};
inline constexpr RaceControl kPaceDown[] = {RaceControl{"Command1"}, RaceControl{"Command6"}};
inline constexpr RaceControl kPitIn[] = {RaceControl{"Command19"}, RaceControl{"Command4"}};

// The gap shown under the presented car.
inline constexpr RaceControl kGap{"Label1(1)"};

// The car panel: slot 0 shows even ranks, slot 1 odd ranks, slot 2 retired cars.
inline constexpr RaceControl kPanelPhoto[] = {RaceControl{"Image5(0)"}, RaceControl{"Image5(1)"},
                                              RaceControl{"Image5(2)"}};
// All four panel arrays must keep three entries in the same slot order, because one slot index
// selects the photo, car, driver and team together.
inline constexpr RaceControl kPanelCar[] = {RaceControl{"Image6(0)"}, RaceControl{"Image6(1)"},
                                            RaceControl{"Image6(2)"}};
// Indexed in step with kPanelPhoto and kPanelCar.
inline constexpr RaceControl kPanelDriver[] = {RaceControl{"Label12(0)"}, RaceControl{"Label12(1)"},
                                               RaceControl{"Label12(2)"}};
// Indexed in step with the other three panel arrays.
inline constexpr RaceControl kPanelTeam[] = {RaceControl{"Label16(0)"}, RaceControl{"Label16(1)"},
                                             RaceControl{"Label16(2)"}};

// The timing board: column headings, then one label per rank in each column.
inline constexpr RaceControl kBoardHeading[] = {
    RaceControl{"Label24(0)"}, RaceControl{"Label24(1)"}, RaceControl{"Label24(2)"},
    RaceControl{"Label24(3)"}, RaceControl{"Label24(4)"}, RaceControl{"Label24(5)"}};
// Index i of each of the seven 20-label column arrays is the same board row, so row i is built
// from kBoardChange[i], kBoardPosition[i] and the rest, and a rank past 20 has no label to write
// to.
inline constexpr RaceControl kBoardChange[] = {
    RaceControl{"Label4(0)"},  RaceControl{"Label4(1)"},  RaceControl{"Label4(2)"},
    RaceControl{"Label4(3)"},  RaceControl{"Label4(4)"},  RaceControl{"Label4(5)"},
    RaceControl{"Label4(6)"},  RaceControl{"Label4(7)"},  RaceControl{"Label4(8)"},
    RaceControl{"Label4(9)"},  RaceControl{"Label4(10)"}, RaceControl{"Label4(11)"},
    RaceControl{"Label4(12)"}, RaceControl{"Label4(13)"}, RaceControl{"Label4(14)"},
    RaceControl{"Label4(15)"}, RaceControl{"Label4(16)"}, RaceControl{"Label4(17)"},
    RaceControl{"Label4(18)"}, RaceControl{"Label4(19)"}};
// Same row indexing as kBoardChange.
inline constexpr RaceControl kBoardPosition[] = {
    RaceControl{"Label17(0)"},  RaceControl{"Label17(1)"},  RaceControl{"Label17(2)"},
    RaceControl{"Label17(3)"},  RaceControl{"Label17(4)"},  RaceControl{"Label17(5)"},
    RaceControl{"Label17(6)"},  RaceControl{"Label17(7)"},  RaceControl{"Label17(8)"},
    RaceControl{"Label17(9)"},  RaceControl{"Label17(10)"}, RaceControl{"Label17(11)"},
    RaceControl{"Label17(12)"}, RaceControl{"Label17(13)"}, RaceControl{"Label17(14)"},
    RaceControl{"Label17(15)"}, RaceControl{"Label17(16)"}, RaceControl{"Label17(17)"},
    RaceControl{"Label17(18)"}, RaceControl{"Label17(19)"}};
// Same row indexing as kBoardChange.
inline constexpr RaceControl kBoardDriver[] = {
    RaceControl{"Label21(0)"},  RaceControl{"Label21(1)"},  RaceControl{"Label21(2)"},
    RaceControl{"Label21(3)"},  RaceControl{"Label21(4)"},  RaceControl{"Label21(5)"},
    RaceControl{"Label21(6)"},  RaceControl{"Label21(7)"},  RaceControl{"Label21(8)"},
    RaceControl{"Label21(9)"},  RaceControl{"Label21(10)"}, RaceControl{"Label21(11)"},
    RaceControl{"Label21(12)"}, RaceControl{"Label21(13)"}, RaceControl{"Label21(14)"},
    RaceControl{"Label21(15)"}, RaceControl{"Label21(16)"}, RaceControl{"Label21(17)"},
    RaceControl{"Label21(18)"}, RaceControl{"Label21(19)"}};
// Same row indexing as kBoardChange.
inline constexpr RaceControl kBoardGap[] = {
    RaceControl{"Label19(0)"},  RaceControl{"Label19(1)"},  RaceControl{"Label19(2)"},
    RaceControl{"Label19(3)"},  RaceControl{"Label19(4)"},  RaceControl{"Label19(5)"},
    RaceControl{"Label19(6)"},  RaceControl{"Label19(7)"},  RaceControl{"Label19(8)"},
    RaceControl{"Label19(9)"},  RaceControl{"Label19(10)"}, RaceControl{"Label19(11)"},
    RaceControl{"Label19(12)"}, RaceControl{"Label19(13)"}, RaceControl{"Label19(14)"},
    RaceControl{"Label19(15)"}, RaceControl{"Label19(16)"}, RaceControl{"Label19(17)"},
    RaceControl{"Label19(18)"}, RaceControl{"Label19(19)"}};
// Same row indexing as kBoardChange.
inline constexpr RaceControl kBoardTime[] = {
    RaceControl{"Label18(0)"},  RaceControl{"Label18(1)"},  RaceControl{"Label18(2)"},
    RaceControl{"Label18(3)"},  RaceControl{"Label18(4)"},  RaceControl{"Label18(5)"},
    RaceControl{"Label18(6)"},  RaceControl{"Label18(7)"},  RaceControl{"Label18(8)"},
    RaceControl{"Label18(9)"},  RaceControl{"Label18(10)"}, RaceControl{"Label18(11)"},
    RaceControl{"Label18(12)"}, RaceControl{"Label18(13)"}, RaceControl{"Label18(14)"},
    RaceControl{"Label18(15)"}, RaceControl{"Label18(16)"}, RaceControl{"Label18(17)"},
    RaceControl{"Label18(18)"}, RaceControl{"Label18(19)"}};
// Same row indexing as kBoardChange.
inline constexpr RaceControl kBoardPits[] = {
    RaceControl{"Label20(0)"},  RaceControl{"Label20(1)"},  RaceControl{"Label20(2)"},
    RaceControl{"Label20(3)"},  RaceControl{"Label20(4)"},  RaceControl{"Label20(5)"},
    RaceControl{"Label20(6)"},  RaceControl{"Label20(7)"},  RaceControl{"Label20(8)"},
    RaceControl{"Label20(9)"},  RaceControl{"Label20(10)"}, RaceControl{"Label20(11)"},
    RaceControl{"Label20(12)"}, RaceControl{"Label20(13)"}, RaceControl{"Label20(14)"},
    RaceControl{"Label20(15)"}, RaceControl{"Label20(16)"}, RaceControl{"Label20(17)"},
    RaceControl{"Label20(18)"}, RaceControl{"Label20(19)"}};
// The last board column, also with 20 rows.
inline constexpr RaceControl kBoardTeamEngine[] = {
    RaceControl{"Label22(0)"},  RaceControl{"Label22(1)"},  RaceControl{"Label22(2)"},
    RaceControl{"Label22(3)"},  RaceControl{"Label22(4)"},  RaceControl{"Label22(5)"},
    RaceControl{"Label22(6)"},  RaceControl{"Label22(7)"},  RaceControl{"Label22(8)"},
    RaceControl{"Label22(9)"},  RaceControl{"Label22(10)"}, RaceControl{"Label22(11)"},
    RaceControl{"Label22(12)"}, RaceControl{"Label22(13)"}, RaceControl{"Label22(14)"},
    RaceControl{"Label22(15)"}, RaceControl{"Label22(16)"}, RaceControl{"Label22(17)"},
    RaceControl{"Label22(18)"}, RaceControl{"Label22(19)"}};

// Buttons and the game speed.
inline constexpr RaceControl kStart{"Command2"};
// In the shortcut table this is F5. On the management screen the id Command8 is the second
// driver's condition button instead.
inline constexpr RaceControl kPoints{"Command8"};
// The race report, live, and the jump to the race's result.
inline constexpr RaceControl kReport{"CommandReport"};
// Bound to F8. Like kReport (F6, the same id as the management screen's report button), it stays
// live during waits.
inline constexpr RaceControl kSkip{"CommandSkip"};
// Shares its id with the management screen's setup slider. Here it is the game speed, which stays
// pressable during waits as every non-start race control does.
inline constexpr RaceControl kSpeedSlider{"Slider1"};

// Sorting lists that are never shown.
inline constexpr RaceControl kDriverSorter{"List1"};
// Neither sorter has a shortcut, and both count as live during waits because only kStart is
// refused here.
inline constexpr RaceControl kTeamSorter{"List3"};

} // namespace velora::race_screen
