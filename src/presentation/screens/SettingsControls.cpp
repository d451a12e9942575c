// The settings window's controls.
#include "presentation/screens/SettingsControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace settings_screen;

// The settings window's control table: each entry pairs a name from settings_screen with its kind
// and starting text. Team and driver have both pickers, engine and tyre only a forward one; the
// slider and the load chooser start with no text.
constexpr ControlDef kSettingsControls[] = {
    {kTeamHeading, K::Label, "チーム名"},
    {kTeamPrevious, K::Button, "<<"},
    {kTeamNext, K::Button, ">>"},
    {kTeamNameBox, K::TextBox, "名称変更可能です。"},
    {kRenameTeamButton, K::Button, "変更"},
    {kDriverHeading, K::Label, "ドライバー名"},
    {kDriverPrevious, K::Button, "<<"},
    {kDriverNext, K::Button, ">>"},
    {kDriverNameBox, K::TextBox, "名称変更可能です。"},
    {kRenameDriverButton, K::Button, "変更"},
    {kEngineHeading, K::Label, "エンジン名"},
    {kEngineNext, K::Button, ">>"},
    {kEngineNameBox, K::TextBox, "名称変更可能です。"},
    {kRenameEngineButton, K::Button, "変更"},
    {kTyreHeading, K::Label, "タイヤ名"},
    {kTyreNext, K::Button, ">>"},
    {kTyreNameBox, K::TextBox, "名称変更可能です。"},
    {kRenameTyreButton, K::Button, "変更"},
    {kSlowLabel, K::Label, "おそい"},
    {kGameSpeed, K::Slider, ""},
    {kFastLabel, K::Label, "はやい"},
    {kSave, K::Button, "セーブ"},
    {kLoad, K::Button, "ロード"},
    {kClose, K::Button, "閉じる"},
    {kQuit, K::Button, "終了"},
    {kLoadChoice, K::List, ""},
};
} // namespace

// Returns a span over the static table, so it stays valid for the whole program.
std::span<const ControlDef> settingsControls() {
    return kSettingsControls;
}

} // namespace velora
