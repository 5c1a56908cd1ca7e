/*
 * Checks exact fractions on 128-bit integers and their text forms. Results are compared as text or
 * as fractions, never through floating point, so a single wrong digit fails.
 */
#include "odds/exact_fraction.h"

#include <gtest/gtest.h>

namespace dealwise {
namespace {

struct DecimalCase {
  Int128 numerator;
  Int128 denominator;
  int decimals;
  const char* text;
};

// 1/8 is exactly 0.125, a true half at two decimals, and must give 0.13, with -1/8 mirroring it.
// -1/1000 rounds to zero and must lose its minus sign.
TEST(ExactFraction, DecimalsRoundHalfAwayFromZero) {
  const DecimalCase cases[] = {
      {2, 3, 6, "0.666667"}, {1, 3, 6, "0.333333"}, {1, 8, 2, "0.13"}, {-1, 8, 2, "-0.13"},
      {-1, 1000, 2, "0.00"}, {5, 1, 0, "5"},        {19, 2, 0, "10"},  {1, 16, 4, "0.0625"},
  };
  for (const DecimalCase& c : cases) {
    EXPECT_EQ(DecimalText(Fraction(c.numerator, c.denominator), c.decimals), c.text)
        << IntegerText(c.numerator) << "/" << IntegerText(c.denominator);
  }
}

// A variance of big payouts has a numerator near 10^32; scaled by 10^6 it
// would pass the 128-bit limit.
TEST(ExactFraction, DecimalsOfALargeNumeratorDoNotOverflow) {
  Int128 big = 1;
  for (int i = 0; i < 32; ++i) big *= 10;
  // 10^32 + 1 leaves remainder 2 when divided by 3, hence the decimals .666667.
  EXPECT_EQ(DecimalText(Fraction(big + 1, 3), 6), "33333333333333333333333333333333.666667");
  EXPECT_EQ(DecimalText(Fraction(-(big + 1), 3), 6), "-33333333333333333333333333333333.666667");
}

// The sign belongs to the numerator, and zero is always 0 / 1.
TEST(ExactFraction, StaysInLowestTermsThroughArithmetic) {
  EXPECT_EQ(FractionText(Fraction(6, -8)), "-3 / 4");
  EXPECT_EQ(Fraction(1, 6) + Fraction(1, 3), Fraction(1, 2));
  EXPECT_EQ(FractionText(Fraction(1, 6) - Fraction(1, 2)), "-1 / 3");
  EXPECT_EQ(FractionText(Fraction(4, 9) * Fraction(3, 8)), "1 / 6");
  EXPECT_EQ(FractionText(Fraction(0, 5)), "0 / 1");
  // Beyond 64 bits: 2^64 + 1 over 3.
  const Int128 big = (static_cast<Int128>(1) << 64) + 1;
  EXPECT_EQ(IntegerText(big), "18446744073709551617");
  // 2^64 + 1 is not a multiple of 3, so only the added factor 3 cancels.
  EXPECT_EQ(FractionText(Fraction(big * 3, 9)), "18446744073709551617 / 3");
}

}  // namespace
}  // namespace dealwise
