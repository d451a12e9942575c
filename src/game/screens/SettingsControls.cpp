// The settings window's controls.
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;

// There are four rename blocks, for team, driver, engine and tyre, each a label, its pickers, a
// text box and a change button; only team and driver have a "<<" picker. The slider sits between
// the slow and fast labels, and save, load, close and quit follow.
constexpr ControlDef kSettingsControls[] = {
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
} // namespace

// The span views the static table, so it stays valid for the program's lifetime.
std::span<const ControlDef> settingsControls() {
    return kSettingsControls;
}

} // namespace velora
