// The controls of the splash, settings and points windows.
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;

constexpr ControlSpec kSplashControls[] = {
    {"Image1", K::Picture, ""},
    {"lblProductName", K::Label, "Velora Grand Prix"},
    {"lblVersion", K::Label, "ﾊﾞｰｼﾞｮﾝ 2.2"},
    {"lblWarning", K::Label,
     "警告：このプログラムは著作権法および国際条約により保護されています。"
     "このプログラムの全部または一部を無断で複製、配布することは禁じられています。"},
    {"lblCopyright", K::Label, "Copyright (C) Velora Grand Prix 開発チーム All rights reserved."},
};

// The settings window has a label, pickers, a text box and a change button for each of team,
// driver, engine and tyre names, then the speed slider and the save, load, close and quit buttons.
constexpr ControlSpec kSettingsControls[] = {
    {"Label21", K::Label, "チーム名"},
    {"Command8", K::Button, "<<"},
    {"Command5", K::Button, ">>"},
    {"Text1", K::TextBox, "名称変更可能です。"},
    {"Command3", K::Button, "変更"},
    {"Label22(0)", K::Label, "ドライバー名"},
    {"Command10", K::Button, "<<"},
    {"Command9", K::Button, ">>"},
    {"Text2", K::TextBox, "名称変更可能です。"},
    {"Command13", K::Button, "変更"},
    {"Label22(1)", K::Label, "エンジン名"},
    {"Command11", K::Button, ">>"},
    {"Text3", K::TextBox, "名称変更可能です。"},
    {"Command14", K::Button, "変更"},
    {"Label22(2)", K::Label, "タイヤ名"},
    {"Command6", K::Button, ">>"},
    {"Text4", K::TextBox, "名称変更可能です。"},
    {"Command15", K::Button, "変更"},
    {"Label2", K::Label, "おそい"},
    {"Slider1", K::Slider, ""},
    {"Label1", K::Label, "はやい"},
    {"Command1", K::Button, "セーブ"},
    {"Command2", K::Button, "ロード"},
    {"Command12", K::Button, "閉じる"},
    {"Command7", K::Button, "終了"},
};

// The points window pairs the drivers' heading Label1 with List2 and the constructors' heading
// Label300 with List4.
constexpr ControlSpec kPointsControls[] = {
    {"Label1", K::Label, "ドライバーズ"},
    {"List2", K::List, ""},
    {"Label300", K::Label, "コンストラクターズ"},
    {"List4", K::List, ""},
};
} // namespace

// Each accessor views a static constexpr table, so the spans never dangle.
std::span<const ControlSpec> splashControls() { return kSplashControls; }
std::span<const ControlSpec> settingsControls() { return kSettingsControls; }
std::span<const ControlSpec> pointsControls() { return kPointsControls; }

} // namespace velora
