// The game's number rules: halves to even, floors, 16-bit bounds, plain decimal text.
#include "data/Basic.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// roundHalfEven sends a half to its even neighbour (1.5 and 2.5 both give 2, -0.5 gives 0), while
// basicInt floors toward minus infinity, so -0.5 gives -1 and -2.7 gives -3.
TEST(Basic, RoundsHalvesToEvenAndFloorsWithInt) {
    const struct {
        double x, rounded, floored;
    } cases[] = {{0.5, 0, 0},   {1.5, 2, 1},    {2.5, 2, 2},    {-1.5, -2, -2},
                 {-0.5, 0, -1}, {2.4999, 2, 2}, {-2.7, -3, -3}, {7.0, 7, 7}};
    for (auto c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundHalfEven(c.x), c.rounded);
        EXPECT_EQ(basicInt(c.x), c.floored);
    }
}

TEST(Basic, SixteenBitValuesStopAtTheirBounds) {
    // toInt16 rounds half to even before clamping, so 32766.5 gives 32766 and -3.5 gives -4;
    // values past the range stop at 32767 or -32768 instead of wrapping.
    EXPECT_EQ(toInt16(32766.5), 32766);
    EXPECT_EQ(toInt16(40000.0), 32767);
    EXPECT_EQ(toInt16(-40000.0), -32768);
    EXPECT_EQ(toInt16(-3.5), -4);
    // addInt16 saturates in the same way: 32760 + 10 stops at 32767.
    EXPECT_EQ(addInt16(32760, 10), 32767);
    EXPECT_EQ(addInt16(-32760, -10), -32768);
    EXPECT_EQ(addInt16(300, -310), -10);
}

// A fraction loses its leading zero (.89, -.89), 0.1 + 0.2 prints as .3 rather than showing its
// binary error, and very small or very large values switch to E notation with 15 significant
// digits.
TEST(Basic, NumbersPrintAsPlainDecimalText) {
    const struct {
        double x;
        const char* text;
    } cases[] = {{0.89, ".89"},
                 {-0.89, "-.89"},
                 {0.0001, ".0001"},
                 {300, "300"},
                 {-12, "-12"},
                 {0, "0"},
                 {1.003, "1.003"},
                 {1400000, "1400000"},
                 {0.1 + 0.2, ".3"},
                 {1e-05, "1E-05"},
                 {123456789012345678.0, "1.23456789012346E+17"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.x), c.text);
    }
    EXPECT_EQ(numberText(static_cast<int16_t>(-5)), "-5");
}

// Both fields pad to width 3 but never truncate, so 1234 keeps all four digits.
TEST(Basic, FieldsAlignRightOrPadWithZeros) {
    EXPECT_EQ(rightAligned3(7), "  7");
    EXPECT_EQ(rightAligned3(123), "123");
    EXPECT_EQ(rightAligned3(1234), "1234");
    EXPECT_EQ(rightAligned3(-5), " -5");
    EXPECT_EQ(zeroPadded(7, 3), "007");
    EXPECT_EQ(zeroPadded(1234, 3), "1234");
}

} // namespace
} // namespace velora
