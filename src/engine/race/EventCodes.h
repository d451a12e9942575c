#pragma once
// What happened to a car on the lap just run. The race keeps one commentary code
// (eventCode) and one radio code (radioCode) per car; the codes pick the
// commentator's and the driver's lines.
#include <cstdint>

namespace velora {

inline constexpr int16_t kEngineFailureCode = 10;  // retired: engine
inline constexpr int16_t kTyreWarningCode = 20;    // radio only: the tyres are going
inline constexpr int16_t kTyreFailureCode = 21;    // retired: tyre burst
inline constexpr int16_t kGearboxFailureCode = 30; // retired: gearbox
inline constexpr int16_t kCloseAheadCode = 31;     // radio: a car just ahead
inline constexpr int16_t kPersonalBestCode = 32;   // radio: the driver's best lap of the day
inline constexpr int16_t kCloseBehindCode = 34;    // radio: a car just behind
inline constexpr int16_t kOffTrackCode = 40;       // retired: off the track or crashed
inline constexpr int16_t kHeldBehindCode = 130;    // commentary: kept behind the car ahead
inline constexpr int16_t kPassedCode = 150;        // commentary: passed by the car behind
inline constexpr int16_t kCourseRecordCode = 1000; // a new course record

} // namespace velora
