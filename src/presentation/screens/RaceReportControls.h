#pragma once
// The race report window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::race_report {

inline constexpr ControlName kTitle{"LabelTitle"};
// Position against lap for every car, and lap time against lap for the chosen few.
inline constexpr ControlName kLapChart{"ChartLaps"};
inline constexpr ControlName kTimeChart{"ChartTimes"};
inline constexpr ControlName kLapChartHeading{"LabelLaps"};
inline constexpr ControlName kTimeChartHeading{"LabelTimes"};
// The classification, one line per car in finishing order.
inline constexpr ControlName kResultHeading{"LabelResult"};
inline constexpr ControlName kResultList{"ListResult"};

} // namespace velora::race_report
