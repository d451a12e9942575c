// The points window's controls.
#include "presentation/screens/PointsControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace points_screen;

// Declaration order becomes the model's control order, the headings start with their captions and
// both plain lists start empty.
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
