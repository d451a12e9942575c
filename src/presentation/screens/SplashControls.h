#pragma once
// The splash window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::splash_screen {

// The picture and the product's texts.
inline constexpr ControlName kPicture{"Image1"};
inline constexpr ControlName kProductName{"lblProductName"};
inline constexpr ControlName kVersion{"lblVersion"};
inline constexpr ControlName kWarning{"lblWarning"};
inline constexpr ControlName kCopyright{"lblCopyright"};

} // namespace velora::splash_screen
