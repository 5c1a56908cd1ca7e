// Exact fractions of 128-bit integers, and their decimal texts.
#pragma once

#include <string>

namespace dealwise {

__extension__ typedef __int128 Int128;

// Always in lowest terms with a positive denominator.
struct Fraction {
  Int128 numerator = 0;
  Int128 denominator = 1;

  Fraction() = default;
  Fraction(Int128 num, Int128 den);

  friend bool operator==(const Fraction&, const Fraction&) = default;
};

Fraction operator+(const Fraction& a, const Fraction& b);
Fraction operator-(const Fraction& a, const Fraction& b);
Fraction operator*(const Fraction& a, const Fraction& b);

std::string IntegerText(Int128 value);
std::string FractionText(const Fraction& f);  // "3 / 4"

// The value rounded half away from zero to `decimals` places: "0.750000".
std::string DecimalText(const Fraction& f, int decimals);

double ToDouble(const Fraction& f);

}  // namespace dealwise
