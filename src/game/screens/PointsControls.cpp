// The points window's controls.
#include "screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;

constexpr ControlDef kPointsControls[] = {
    {"Label1", K::Label, "ドライバーズ"},
    {"List2", K::List, ""},
    {"Label300", K::Label, "コンストラクターズ"},
    {"List4", K::List, ""},
};
} // namespace

std::span<const ControlDef> pointsControls() {
    return kPointsControls;
}

} // namespace velora
