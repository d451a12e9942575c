// Every control of the race-weekend window, with its caption.
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
// Start (開始) is Command2, followed by two sets of pace-up, pace-down and pit-in buttons,
// Command3/1/19 and Command7/6/4; the race screen's loader and handlers refer to Command2,
// Command8, Slider1, Image3 and Label2(6) by these exact names.
constexpr ControlSpec kControls[] = {
    {"Label2(6)", K::Label, ""},
    {"Label6", K::Label, ""},
    {"Label13", K::Label, ""},
    {"Image1", K::Picture, ""},
    {"Image3", K::Picture, ""},
    {"Label5(0)", K::Label, ""},
    {"Label5(1)", K::Label, ""},
    {"Label3(20)", K::Label, ""},
    {"Label3(21)", K::Label, ""},
    {"Label7(0)", K::Label, ""},
    {"Label7(1)", K::Label, ""},
    {"Label1(1)", K::Label, ""},
    {"Label300", K::Label, ""},
    {"Label400", K::Label, ""},
    {"List100", K::List, ""},
    {"List200", K::List, ""},
    {"Label14", K::Label, ""},
    {"Label15", K::Label, ""},
    {"Command2", K::Button, "開始"},
    {"Command3", K::Button, "ペースアップ"},
    {"Command1", K::Button, "ペースダウン"},
    {"Command19", K::Button, "ピットイン"},
    {"Command7", K::Button, "ペースアップ"},
    {"Command6", K::Button, "ペースダウン"},
    {"Command4", K::Button, "ピットイン"},
    {"Command8", K::Button, "ポイント"},
    {"Slider1", K::Slider, ""},
};
} // namespace

// Returns a view of the static table, valid for the whole program.
std::span<const ControlSpec> raceScreenControls() { return kControls; }

} // namespace velora
