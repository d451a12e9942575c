// Lap, race and record times as the timing board and the secretary write them.
#include "data/TimeFormat.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

TEST(TimeFormat, WritesRaceAndLapTimes) {
    const struct {
        double ms;
        const char* race;
        const char* lap;
    } cases[] = {
        {85000, "00h01:25:000", "01:25:000"},   {5403125, "01h30:03:125", "30:03:125"},
        {93007, "00h01:33:007", "01:33:007"},   {0, "00h00:00:000", "00:00:000"},
        {3600000, "01h00:00:000", "00:00:000"}, {360000000, "100h00:00:000", "00:00:000"},
        {59999, "00h00:59:999", "00:59:999"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(formatRaceTime(c.ms), c.race);
        EXPECT_EQ(formatLapTime(c.ms), c.lap);
    }
}

TEST(TimeFormat, PartsOfATime) {
    EXPECT_EQ(hoursPart(5403125), 1);
    EXPECT_EQ(minutesPart(5403125), 30);
    EXPECT_EQ(secondsPart(5403125), 3);
    EXPECT_EQ(msPart(5403125), 125);
    // A fraction of a millisecond is dropped from the milliseconds.
    EXPECT_EQ(msPart(1999.7), 999);
}

} // namespace
} // namespace velora
