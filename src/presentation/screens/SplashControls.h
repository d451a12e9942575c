#pragma once
// The splash window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the splash window.
struct SplashControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kSplash;
};

} // namespace velora

namespace velora::splash_screen {

// The picture and the product's texts.
inline constexpr SplashControl kPicture{"Image1"};
inline constexpr SplashControl kProductName{"lblProductName"};
inline constexpr SplashControl kVersion{"lblVersion"};
inline constexpr SplashControl kWarning{"lblWarning"};
inline constexpr SplashControl kCopyright{"lblCopyright"};

} // namespace velora::splash_screen
