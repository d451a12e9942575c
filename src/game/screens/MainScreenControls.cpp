// Every control of the management screen, with its caption.
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
constexpr ControlDef kControls[] = {
    // The secretary and the three drivers' speech.
    {"Image1(12)", K::Picture, ""},
    {"Label5(0)", K::Label, ""},
    {"Label5(3)", K::Label, ""},
    {"Label5(1)", K::Label, ""},
    {"Label5(4)", K::Label, ""},
    {"Command23", K::Button, "確認"},
    {"Label4", K::Label, ""},
    // Header.
    {"Label8", K::Label, ""},
    {"Label9", K::Label, ""},
    {"Label11", K::Label, ""},
    {"Label10", K::Label, ""},
    {"Label6", K::Label, ""},
    {"Command20", K::Button, "設定"},
    // Team panel and the team pickers.
    {"Image2(0)", K::Picture, ""},
    {"Label3(1)", K::Label, ""},
    {"Command31", K::Button, "<<"},
    {"Command30", K::Button, ">>"},
    // First driver.
    {"Image4(0)", K::Picture, ""},
    {"Label3(20)", K::Label, ""},
    {"Command6", K::Button, "<<"},
    {"Command7", K::Button, ">>"},
    {"Command3", K::Button, "調子"},
    {"Command4", K::Button, "経歴"},
    {"Command5", K::Button, "↑↓"},
    // Second driver.
    {"Image4(1)", K::Picture, ""},
    {"Label3(21)", K::Label, ""},
    {"Command11", K::Button, "<<"},
    {"Command12", K::Button, ">>"},
    {"Command8", K::Button, "調子"},
    {"Command2", K::Button, "経歴"},
    {"Command9", K::Button, "↑↓"},
    // Test driver.
    {"Image4(3)", K::Picture, ""},
    {"Label3(0)", K::Label, ""},
    {"Command16", K::Button, "<<"},
    {"Command17", K::Button, ">>"},
    {"Command13", K::Button, "調子"},
    {"Command14", K::Button, "経歴"},
    // Suppliers.
    {"Image4(2)", K::Picture, ""},
    {"Label3(2)", K::Label, ""},
    {"Command19", K::Button, ">>"},
    {"Image4(6)", K::Picture, ""},
    {"Label3(3)", K::Label, ""},
    {"Command22", K::Button, ">>"},
    // Development, test run and scouting.
    {"Command21", K::Button, "ｼｬｰｼ"},
    {"Command24", K::Button, "ｴﾝｼﾞﾝ"},
    {"Command25", K::Button, "ﾀｲﾔ"},
    {"Slider1", K::Slider, ""},
    {"Command32", K::Button, "ﾃｽﾄ走行"},
    {"Label18(0)", K::Label, ""},
    {"Combo3", K::Combo, ""},
    {"Command15", K::Button, "調査"},
    // The round and its course.
    {"Label2", K::Label, ""},
    {"Image3", K::Picture, ""},
    {"Label1", K::Label, ""},
    // Standings.
    {"Frame4", K::Frame, "今シーズン"},
    {"List1", K::List, ""},
    {"List2", K::SortedList, ""},
    {"Command28", K::Button, "ｺﾝｽﾄﾗｸﾀｰｽﾞ"},
    {"Command29", K::Button, "ﾄﾞﾗｲﾊﾞｰｽﾞ"},
    {"Command10", K::Button, "<<"},
    {"Command18", K::Button, ">>"},
    {"Combo1", K::Combo, "チーム"},
    {"Combo2", K::Combo, "ドライバー"},
    // Present on the window; nothing writes to them (the game plays no sound).
    {"StatusBar1", K::Label, ""},
    {"MMControl1", K::Label, ""},
};
} // namespace

std::span<const ControlDef> mainScreenControls() {
    return kControls;
}

} // namespace velora
