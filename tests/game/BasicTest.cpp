#include "data/Basic.h"
#include <gtest/gtest.h>
TEST(Basic, Placeholder) { EXPECT_EQ(velora::roundHalfEven(2.5), 2); }
