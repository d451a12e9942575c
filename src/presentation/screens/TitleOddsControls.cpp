// The title odds window's controls.
#include "presentation/screens/TitleOddsControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace title_odds;

// Most labels and both lists start empty. Only the two headings, the legend and the close button
// have fixed texts.
constexpr ControlDef kTitleOddsControls[] = {
    {kTitle, K::Label, ""},
    {kStatus, K::Label, ""},
    {kProgress, K::Progress, ""},
    {kDriversHeading, K::Label, "ドライバーズ"},
    {kDriverColumns, K::Label, ""},
    {kDriverList, K::List, ""},
    {kTeamsHeading, K::Label, "コンストラクターズ"},
    {kTeamColumns, K::Label, ""},
    {kTeamList, K::List, ""},
    {kLegend, K::Label,
     "優勝・3位以内・入賞(8位以内)：シーズンを終えてその順位にいる確率\n"
     "現在：今のポイント　予想：シーズン終了時に見込まれるポイント\n"
     "* はあなたのチームとドライバー"},
    {kClose, K::Button, "閉じる"},
};
} // namespace

// Returns a span over the static table.
std::span<const ControlDef> titleOddsControls() {
    return kTitleOddsControls;
}

} // namespace velora
