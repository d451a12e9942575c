// Every control of the management screen, with its caption.
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace main_screen;
// Declaration order here becomes the model's controlNames() order and the order in which reset()
// announces the controls. Each caption is the control's starting text and comes back on every
// reset, and an entry with an empty caption starts blank. kStandingsSorter, the one SortedList, is
// hidden again by every reset(). The two combos with captions show those words until setListIndex
// picks an item, which overwrites the text. A main_screen constant left out of this table makes
// the model throw std::out_of_range on its first write.
constexpr ControlDef kControls[] = {
    // The secretary and the three drivers' speech.
    {kSecretaryPicture, K::Picture, ""},
    {kSecretarySpeech, K::Label, ""},
    {kFirstDriverSpeech, K::Label, ""},
    {kSecondDriverSpeech, K::Label, ""},
    {kTestDriverSpeech, K::Label, ""},
    {kConfirm, K::Button, "確認"},
    {kConfirmLamp, K::Label, ""},
    // Header.
    {kTeamHeader, K::Label, ""},
    {kEngineHeader, K::Label, ""},
    {kTyreHeader, K::Label, ""},
    {kSeasonHeader, K::Label, ""},
    {kMoney, K::Label, ""},
    {kSettings, K::Button, "設定"},
    // Team panel and the team pickers.
    {kTeamPicture, K::Picture, ""},
    {kTeamName, K::Label, ""},
    {kTeamPrevious, K::Button, "<<"},
    {kTeamNext, K::Button, ">>"},
    // First driver.
    {kFirstDriverPicture, K::Picture, ""},
    {kFirstDriverName, K::Label, ""},
    {kFirstDriverPrevious, K::Button, "<<"},
    {kFirstDriverNext, K::Button, ">>"},
    {kFirstDriverCondition, K::Button, "調子"},
    {kFirstDriverCareer, K::Button, "経歴"},
    {kFirstDriverSwap, K::Button, "↑↓"},
    // Second driver.
    {kSecondDriverPicture, K::Picture, ""},
    {kSecondDriverName, K::Label, ""},
    {kSecondDriverPrevious, K::Button, "<<"},
    {kSecondDriverNext, K::Button, ">>"},
    {kSecondDriverCondition, K::Button, "調子"},
    {kSecondDriverCareer, K::Button, "経歴"},
    {kSecondDriverSwap, K::Button, "↑↓"},
    // Test driver.
    {kTestDriverPicture, K::Picture, ""},
    {kTestDriverName, K::Label, ""},
    {kTestDriverPrevious, K::Button, "<<"},
    {kTestDriverNext, K::Button, ">>"},
    {kTestDriverCondition, K::Button, "調子"},
    {kTestDriverCareer, K::Button, "経歴"},
    // Suppliers.
    {kEnginePicture, K::Picture, ""},
    {kEngineName, K::Label, ""},
    {kEngineNext, K::Button, ">>"},
    {kTyrePicture, K::Picture, ""},
    {kTyreName, K::Label, ""},
    {kTyreNext, K::Button, ">>"},
    // Development, test run and scouting.
    {kDevelopChassis, K::Button, "ｼｬｰｼ"},
    {kDevelopEngine, K::Button, "ｴﾝｼﾞﾝ"},
    {kDevelopTyres, K::Button, "ﾀｲﾔ"},
    {kSetupSlider, K::Slider, ""},
    {kTestRun, K::Button, "ﾃｽﾄ走行"},
    {kTestLapTime, K::Label, ""},
    {kScoutedTeam, K::Combo, ""},
    {kScout, K::Button, "調査"},
    // The round and its course.
    {kRoundTitle, K::Label, ""},
    {kCoursePicture, K::Picture, ""},
    {kCourseText, K::Label, ""},
    // Standings.
    {kStandingsFrame, K::Frame, "今シーズン"},
    {kStandingsList, K::List, ""},
    {kStandingsSorter, K::SortedList, ""},
    {kConstructorsStandings, K::Button, "ｺﾝｽﾄﾗｸﾀｰｽﾞ"},
    {kDriversStandings, K::Button, "ﾄﾞﾗｲﾊﾞｰｽﾞ"},
    {kOlderSeason, K::Button, "<<"},
    {kNewerSeason, K::Button, ">>"},
    {kTitleOdds, K::Button, "優勝確率"},
    {kRaceReport, K::Button, "レースレポート"},
    {kTeamRecord, K::Combo, "チーム"},
    {kDriverRecord, K::Combo, "ドライバー"},
    // Present on the window; nothing writes to them (the game plays no sound).
    {kStatusBar, K::Label, ""},
    {kSoundPlayer, K::Label, ""},
};
} // namespace

// The span points into a static array that lives for the whole run, so ScreenModel can keep it as
// defs_ and read it again on each reset() and find().
std::span<const ControlDef> mainScreenControls() {
    return kControls;
}

} // namespace velora
