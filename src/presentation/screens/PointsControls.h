#pragma once
// The points window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the points window.
struct PointsControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kPointsForm;
};

} // namespace velora

namespace velora::points_screen {

// Drivers' and constructors' standings of the race under way.
inline constexpr PointsControl kDriversHeading{"Label1"};
inline constexpr PointsControl kDriversList{"List2"};
inline constexpr PointsControl kConstructorsHeading{"Label300"};
inline constexpr PointsControl kConstructorsList{"List4"};

} // namespace velora::points_screen
