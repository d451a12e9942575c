// The points window's controls.
#include "screens/PointsControls.h"
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace points_screen;

// The drivers' heading and list come first, then the constructors'; the names come from
// points_screen, so code that fills the lists uses the same constants.
constexpr ControlDef kPointsControls[] = {
    {kDriversHeading, K::Label, "ドライバーズ"},
    {kDriversList, K::List, ""},
    {kConstructorsHeading, K::Label, "コンストラクターズ"},
    {kConstructorsList, K::List, ""},
};
} // namespace

std::span<const ControlDef> pointsControls() {
    return kPointsControls;
}

} // namespace velora
