#pragma once
// The race report window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the race report window.
struct RaceReportControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kRaceReportForm;
};

} // namespace velora

namespace velora::race_report {

inline constexpr RaceReportControl kTitle{"LabelTitle"};
// Position against lap for every car, and lap time against lap for the chosen few.
inline constexpr RaceReportControl kLapChart{"ChartLaps"};
inline constexpr RaceReportControl kTimeChart{"ChartTimes"};
inline constexpr RaceReportControl kLapChartHeading{"LabelLaps"};
inline constexpr RaceReportControl kTimeChartHeading{"LabelTimes"};
// The classification, one line per car in finishing order.
inline constexpr RaceReportControl kResultHeading{"LabelResult"};
inline constexpr RaceReportControl kResultList{"ListResult"};

} // namespace velora::race_report
