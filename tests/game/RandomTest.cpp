// The generator behind every draw of the game.
#include "data/Random.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

TEST(Random, FreshGeneratorGivesTheKnownSequence) {
    Random r;
    for (float expected : {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f})
        EXPECT_FLOAT_EQ(r.draw(), expected);
}

TEST(Random, ReseedingMixesTheClockWithoutRestarting) {
    Random fresh;
    fresh.reseed(0.0);
    EXPECT_FLOAT_EQ(fresh.draw(), 0.7641413f);

    // Two draws within one clock tick still differ.
    Random r;
    r.reseed(36000.25);
    float first = r.draw();
    r.reseed(36000.25);
    EXPECT_NE(r.draw(), first);
}

TEST(Random, DrawsStayBelowOne) {
    Random r(0xFFFFFF);
    for (int i = 0; i < 100000; ++i) {
        float d = r.draw();
        ASSERT_GE(d, 0.0f);
        ASSERT_LT(d, 1.0f);
    }
}

TEST(Random, QueuedDrawsComeFirstThenTheSequenceResumes) {
    Random r;
    r.queueDraws({0.25f, 0.5f});
    EXPECT_EQ(r.draw(), 0.25f);
    EXPECT_EQ(r.draw(), 0.5f);
    EXPECT_FLOAT_EQ(r.draw(), 0.7055475f);

    Random reseeded;
    reseeded.queueDraws({0.125f});
    reseeded.reseed(123.0); // re-seeding does not drop what a test asked for
    EXPECT_EQ(reseeded.draw(), 0.125f);
}

} // namespace
} // namespace velora
