/*
 * Checks a * b / c with rounding against worked values, first for ties and signs, then at the ends
 * of int and with a zero divisor.
 */
#include <winsys/MulDiv.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Results round half away from zero; a zero divisor or a result beyond int gives -1.
TEST(MulDivTest, RoundsHalfAwayFromZero)
{
    // 10560 / 720 is 14.67, which gives 15.
    EXPECT_EQ(MulDiv(110, 96, 720), 15);
    EXPECT_EQ(MulDiv(85, 96, 720), 11);
    EXPECT_EQ(MulDiv(110, 120, 720), 18);
    EXPECT_EQ(MulDiv(85, 120, 720), 14);
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(1, -3, 2), -2);
    // -2.5 is a tie and goes to -3, not -2.
    EXPECT_EQ(MulDiv(5, 1, -2), -3);
    EXPECT_EQ(MulDiv(-5, 1, -2), 3);
    EXPECT_EQ(MulDiv(1, 1, 3), 0);
    EXPECT_EQ(MulDiv(2, 1, 3), 1);
    EXPECT_EQ(MulDiv(0, 7, 3), 0);
}

TEST(MulDivTest, LimitsAndZeroDivisor)
{
    // The product is far beyond int, but only the quotient has to fit.
    EXPECT_EQ(MulDiv(kMax, kMax, kMax), kMax);
    EXPECT_EQ(MulDiv(kMin, 1, 1), kMin);
    EXPECT_EQ(MulDiv(kMax, 2, 1), -1);
    // The negated kMin is kMax + 1.
    EXPECT_EQ(MulDiv(kMin, -1, 1), -1);
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
}

}
