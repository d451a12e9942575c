// The splash window's controls.
#include "presentation/screens/SplashControls.h"
#include "presentation/screens/Forms.h"

namespace velora {
namespace {
using K = ControlKind;
using namespace splash_screen;

// Only the picture starts with no text; StartUp sets its image. The four labels carry fixed texts.
constexpr ControlDef kSplashControls[] = {
    {kPicture, K::Picture, ""},
    {kProductName, K::Label, "Velora Grand Prix"},
    {kVersion, K::Label, "ﾊﾞｰｼﾞｮﾝ 2.2"},
    {kWarning, K::Label,
     "警告：このプログラムは著作権法および国際条約により保護されています。このプログラムの全部または一部を無断で複製、配布することは禁じられています。"},
    {kCopyright, K::Label, "Copyright (C) Velora Grand Prix 開発チーム All rights reserved."},
};
} // namespace

// Returns a span over the static table, valid for the program's life.
std::span<const ControlDef> splashControls() {
    return kSplashControls;
}

} // namespace velora
