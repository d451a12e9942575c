#pragma once
// The points window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::points_screen {

// Drivers' and constructors' standings of the race under way.
inline constexpr ControlName kDriversHeading{"Label1"};
inline constexpr ControlName kDriversList{"List2"};
inline constexpr ControlName kConstructorsHeading{"Label300"};
inline constexpr ControlName kConstructorsList{"List4"};

} // namespace velora::points_screen
