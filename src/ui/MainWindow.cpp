/*
 * Lays out the management screen for the game's main screen model. A table of placements gives
 * each control its rectangle in a 1280×800 design and, where one is named, its look. A table of
 * decorations adds five group boxes and two captions. layout() joins both with a 640×400 minimum,
 * and the constructor hands the result to FormWindow, which scales every rectangle from the design
 * size. The standings sorter shares the standings list's rectangle but is Hidden, and the sound
 * player is a Hidden 1×1 control at the origin.
 */
#include "MainWindow.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {
namespace {

using L = Look;

// Designed for 1280×800: team and suppliers with development on the left, the three
// drivers in the middle with the round below, standings on the right, and the
// secretary's line across the bottom where the eye rests between presses.
constexpr Placement kPlacements[] = {
    // Header.
    {main_screen::kTeamHeader, {16, 10, 330, 38}, L::Title},
    {main_screen::kEngineHeader, {356, 14, 210, 30}, L::Panel},
    {main_screen::kTyreHeader, {574, 14, 170, 30}, L::Panel},
    {main_screen::kSeasonHeader, {880, 14, 100, 30}, L::Panel},
    {main_screen::kMoney, {988, 14, 150, 30}, L::Panel},
    {main_screen::kRaceReport, {752, 12, 122, 34}},
    {main_screen::kSettings, {1150, 10, 114, 38}},
    // Team and its pickers.
    {main_screen::kTeamPicture, {26, 84, 250, 140}},
    {main_screen::kTeamName, {26, 230, 250, 28}, L::Panel},
    {main_screen::kTeamPrevious, {288, 150, 56, 34}},
    {main_screen::kTeamNext, {350, 150, 56, 34}},
    // Suppliers.
    {main_screen::kEnginePicture, {26, 290, 110, 62}},
    {main_screen::kEngineName, {144, 290, 200, 28}, L::Panel},
    {main_screen::kEngineNext, {350, 290, 56, 30}},
    {main_screen::kTyrePicture, {26, 362, 110, 62}},
    {main_screen::kTyreName, {144, 362, 200, 28}, L::Panel},
    {main_screen::kTyreNext, {350, 362, 56, 30}},
    // Development, test run, scouting.
    {main_screen::kDevelopChassis, {28, 462, 120, 34}},
    {main_screen::kDevelopEngine, {156, 462, 120, 34}},
    {main_screen::kDevelopTyres, {284, 462, 120, 34}},
    {main_screen::kSetupSlider, {96, 530, 118, 30}},
    {main_screen::kTestRun, {288, 528, 116, 34}},
    {main_screen::kTestLapTime, {28, 566, 376, 26}, L::Panel},
    {main_screen::kScoutedTeam, {28, 624, 250, 30}},
    {main_screen::kScout, {288, 622, 116, 34}},
    // First driver.
    {main_screen::kFirstDriverPicture, {440, 68, 96, 120}},
    {main_screen::kFirstDriverName, {544, 68, 196, 28}, L::Panel},
    {main_screen::kFirstDriverPrevious, {746, 68, 48, 28}},
    {main_screen::kFirstDriverNext, {798, 68, 48, 28}},
    {main_screen::kFirstDriverCondition, {544, 102, 80, 30}},
    {main_screen::kFirstDriverCareer, {630, 102, 80, 30}},
    {main_screen::kFirstDriverSwap, {716, 102, 60, 30}},
    {main_screen::kFirstDriverSpeech, {544, 138, 302, 50}, L::Speech},
    // Second driver.
    {main_screen::kSecondDriverPicture, {440, 200, 96, 120}},
    {main_screen::kSecondDriverName, {544, 200, 196, 28}, L::Panel},
    {main_screen::kSecondDriverPrevious, {746, 200, 48, 28}},
    {main_screen::kSecondDriverNext, {798, 200, 48, 28}},
    {main_screen::kSecondDriverCondition, {544, 234, 80, 30}},
    {main_screen::kSecondDriverCareer, {630, 234, 80, 30}},
    {main_screen::kSecondDriverSwap, {716, 234, 60, 30}},
    {main_screen::kSecondDriverSpeech, {544, 270, 302, 50}, L::Speech},
    // Test driver.
    {main_screen::kTestDriverPicture, {440, 332, 96, 120}},
    {main_screen::kTestDriverName, {544, 332, 196, 28}, L::Panel},
    {main_screen::kTestDriverPrevious, {746, 332, 48, 28}},
    {main_screen::kTestDriverNext, {798, 332, 48, 28}},
    {main_screen::kTestDriverCondition, {544, 366, 80, 30}},
    {main_screen::kTestDriverCareer, {630, 366, 80, 30}},
    {main_screen::kTestDriverSpeech, {544, 402, 302, 50}, L::Speech},
    // The round and its course.
    {main_screen::kRoundTitle, {440, 466, 406, 28}, L::Title},
    {main_screen::kCoursePicture, {440, 500, 200, 152}},
    {main_screen::kCourseText, {648, 500, 198, 152}, L::Panel},
    // Standings.
    {main_screen::kStandingsFrame, {864, 60, 400, 594}},
    {main_screen::kConstructorsStandings, {876, 86, 100, 32}},
    {main_screen::kDriversStandings, {980, 86, 96, 32}},
    {main_screen::kTitleOdds, {1080, 86, 84, 32}},
    {main_screen::kOlderSeason, {1168, 86, 44, 32}},
    {main_screen::kNewerSeason, {1214, 86, 44, 32}},
    {main_screen::kStandingsList, {876, 126, 380, 440}},
    {main_screen::kStandingsSorter, {876, 126, 380, 440}, L::Hidden},
    {main_screen::kTeamRecord, {876, 576, 380, 30}},
    {main_screen::kDriverRecord, {876, 614, 380, 30}},
    // The secretary.
    {main_screen::kSecretaryPicture, {16, 668, 104, 122}},
    {main_screen::kSecretarySpeech, {128, 668, 976, 122}, L::Speech},
    {main_screen::kConfirm, {1116, 668, 148, 80}},
    {main_screen::kConfirmLamp, {1116, 754, 148, 36}, L::Panel},
    {main_screen::kStatusBar, {0, 792, 1280, 8}},
    {main_screen::kSoundPlayer, {0, 0, 1, 1}, L::Hidden},
};

// The five group boxes share x 16 and width 400 and are stacked down the left column;
// buildControls lowers them behind the controls. The two captions bracket the set-up slider
// exactly: the left caption spans 22 to 96, the slider 96 to 214 and the right caption 214 to 284,
// just short of the test-run button at 288.
const Decoration kDecorations[] = {
    {QStringLiteral("チーム"), {16, 60, 400, 210}},
    {QStringLiteral("サプライヤー"), {16, 274, 400, 160}},
    {QStringLiteral("開発"), {16, 440, 400, 66}},
    {QStringLiteral("テスト走行"), {16, 508, 400, 92}},
    {QStringLiteral("調査"), {16, 602, 400, 62}},
    // The set-up slider's ends: left is quicker on the straights, right in the corners.
    {QStringLiteral("ストレート"), {22, 530, 74, 30}, Decoration::Kind::Caption},
    {QStringLiteral("コーナー"), {214, 530, 70, 30}, Decoration::Kind::Caption},
};

} // namespace

// A function-local static is built once, on the first call, and the same object is returned after
// that. FormWindow copies the design size, rectangles and looks it needs while it is being
// constructed.
const WindowLayout& MainWindow::layout() {
    // Design size, placements, decorations, then a minimum size of exactly half the design.
    static const WindowLayout layout{{1280, 800}, kPlacements, kDecorations, {640, 400}};
    return layout;
}

// FormWindow keeps references to the game and its main screen model, so the Game must outlive this
// window.
MainWindow::MainWindow(Game& game) : FormWindow(game, game.screens.main, layout()) {}

} // namespace velora
