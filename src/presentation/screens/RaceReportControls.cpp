// The race report window's controls.
#include "presentation/screens/RaceReportControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace race_report;

// Declared in the order the model lists and resets them; the title and the result list start
// blank.
constexpr ControlDef kRaceReportControls[] = {
    {kTitle, K::Label, ""},
    {kLapChartHeading, K::Label, "順位の推移"},
    {kLapChart, K::Frame, ""},
    {kTimeChartHeading, K::Label, "ラップタイム"},
    {kTimeChart, K::Frame, ""},
    {kResultHeading, K::Label,
     "順位・ドライバー・チーム・周回・タイム/差・PIT・ベストラップ・ポイント"},
    {kResultList, K::List, ""},
};
} // namespace

// A span over a static array, valid for the whole run.
std::span<const ControlDef> raceReportControls() {
    return kRaceReportControls;
}

} // namespace velora
