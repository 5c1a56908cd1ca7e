/*
 * Exact fractions on 128-bit integers, and their texts. The operators build their results through
 * the two-argument constructor, which reduces them and moves the sign to the numerator, so the
 * text functions need to look for a sign only there.
 */
#include "odds/exact_fraction.h"

#include <algorithm>

namespace dealwise {

namespace {

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

Int128 Gcd(Int128 a, Int128 b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

}  // namespace

Fraction::Fraction(Int128 num, Int128 den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Zero becomes 0 / 1, since the divisor of 0 and den is den itself.
  const Int128 g = Gcd(num, den);
  numerator = g == 0 ? 0 : num / g;
  denominator = g == 0 ? 1 : den / g;
}

// Cross-reduced so that the products stay as small as the results allow.
Fraction operator+(const Fraction& a, const Fraction& b) {
  // For 1/6 + 1/4, g is 2, and the sum is (1 * 2 + 1 * 3) / (3 * 4) = 5/12.
  const Int128 g = Gcd(a.denominator, b.denominator);
  return Fraction(a.numerator * (b.denominator / g) + b.numerator * (a.denominator / g),
                  a.denominator / g * b.denominator);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
  return a + Fraction(-b.numerator, b.denominator);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
  // Cancelling crosswise first keeps the products small: 2/3 * 3/4 has g1 = 2 and g2 = 3, leaving
  // 1/2.
  const Int128 g1 = Gcd(a.numerator, b.denominator);
  const Int128 g2 = Gcd(b.numerator, a.denominator);
  const Int128 d1 = g1 == 0 ? 1 : g1;
  const Int128 d2 = g2 == 0 ? 1 : g2;
  return Fraction((a.numerator / d1) * (b.numerator / d2),
                  (a.denominator / d2) * (b.denominator / d1));
}

std::string IntegerText(Int128 value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::string digits;
  // Digits come out lowest first, so the sign goes on last and the whole text is then reversed.
  for (Int128 v = Abs(value); v != 0; v /= 10)
    digits += static_cast<char>('0' + static_cast<int>(v % 10));
  if (negative) digits += '-';
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string FractionText(const Fraction& f) {
  return IntegerText(f.numerator) + " / " + IntegerText(f.denominator);
}

std::string DecimalText(const Fraction& f, int decimals) {
  Int128 scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // The whole part apart from the rest, so that only the remainder is scaled:
  // a large numerator (a variance of big payouts) must not overflow.
  const Int128 magnitude = Abs(f.numerator);
  Int128 whole = magnitude / f.denominator;
  // Adding half the divisor rounds halves away from zero, as the sign is set aside: 2/3 to two
  // decimals gives 403 / 6 = 67.
  Int128 part = ((magnitude % f.denominator) * scale * 2 + f.denominator) / (f.denominator * 2);
  // Rounding can fill the decimals: 999/1000 to two places gives part 100, which must carry to
  // 1.00.
  if (part == scale) {
    ++whole;
    part = 0;
  }
  // Keeps a tiny negative value from being printed as -0.00.
  const bool scaled_zero = whole == 0 && part == 0;
  std::string text = IntegerText(whole);
  if (decimals > 0) {
    std::string fraction = IntegerText(part);
    text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return (f.numerator < 0 && !scaled_zero ? "-" : "") + text;
}

double ToDouble(const Fraction& f) {
  return static_cast<double>(f.numerator) / static_cast<double>(f.denominator);
}

}  // namespace dealwise
