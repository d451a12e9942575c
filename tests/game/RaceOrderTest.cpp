// The running order's keys sort as their texts do, even where the numbers would not.
#include "engine/race/RaceOrder.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

TEST(RaceOrderKeys, SortAsTheirTexts) {
    struct Case {
        OrderKey a, b;
        bool aFirst;
    };
    const Case cases[] = {
        {{85000, 2}, {85000, 5}, true},      // level times: the lower car first
        {{85000, 9}, {85001, 0}, true},      // "008500009" < "008500100"
        {{9999999, 0}, {9999999, 1}, true},  // the last seven-digit time
        {{10000000, 0}, {9999999, 0}, true}, // "1000000000" < "999999900"
        {{-500, 0}, {0, 0}, true},           // '-' sorts before the digits
        {{-200, 0}, {-500, 0}, true},        // "-000020000" < "-000050000"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyTextLess(c.a, c.b), c.aFirst) << c.a.timeMs << "/" << c.a.car;
        EXPECT_EQ(keyTextLess(c.b, c.a), !c.aFirst) << c.b.timeMs << "/" << c.b.car;
        EXPECT_EQ(keyTextLess(c.a, c.b),
                  orderKeyFor(c.a.timeMs, c.a.car) < orderKeyFor(c.b.timeMs, c.b.car));
    }
}

TEST(RaceOrderKeys, ADuelsTimeReadsBackFromItsText) {
    RaceState race;
    setShownTime(race, 3, 5002123.456789012345);
    EXPECT_EQ(orderTimeOf(race, 3), 5002123.45678901); // 15 significant digits
    assignRank(race, 4, {5002400, 7});
    EXPECT_EQ(orderTimeOf(race, 4), 5002400);
    EXPECT_EQ(race.order[4], 7);
    EXPECT_EQ(orderKeyText(race, 4), "500240007");
}

} // namespace
} // namespace velora
