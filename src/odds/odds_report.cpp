#include "odds/odds_report.h"

#include <cmath>
#include <iomanip>

namespace dealwise {

namespace {

std::string TableTitle(const PayTable& table) {
  return PairRuleText(table.pairs) + ", multiples " + MultiplesText(table);
}

std::string OneIn(const Fraction& p) {
  if (p.numerator == 0) return "never";
  return IntegerText((p.denominator * 2 + p.numerator) / (p.numerator * 2));
}

std::string HoldText(const FiveCards& hand, unsigned mask) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) text += ' ';
    text += (mask & (1u << i)) ? CardText(hand[i]) : "--";
  }
  return text;
}

}  // namespace

void PrintTableReport(const PayTable& table, const TableAnalysis& analysis, std::ostream& out) {
  const Fraction percent = analysis.expected_return * Fraction(100, 1);
  out << "Dealwise odds: " << TableTitle(table) << "\n\n"
      << "Expected return with best play: " << DecimalText(percent, 6) << "% of the bet\n"
      << "  exactly " << FractionText(analysis.expected_return) << "\n\n"
      << std::left << std::setw(17) << "Final hand" << std::right << std::setw(6) << "Pays"
      << std::setw(15) << "Probability" << std::setw(14) << "About 1 in" << std::setw(13)
      << "Return"
      << "\n";
  for (int k = kClassCount; k >= 1; --k) {
    const Fraction& p = analysis.class_probability[k - 1];
    const Fraction share = p * Fraction(100 * static_cast<Int128>(table.PayoutOf(k)), 1);
    out << std::left << std::setw(17) << HandNameOf(k, table.pairs) << std::right << std::setw(6)
        << table.PayoutOf(k) << std::setw(15) << DecimalText(p, 10) << std::setw(14) << OneIn(p)
        << std::setw(12) << DecimalText(share, 6) << "%\n";
  }
  out << "\nVariance of the payout per unit bet: " << DecimalText(analysis.variance, 6)
      << " (standard deviation " << std::fixed << std::setprecision(6)
      << std::sqrt(ToDouble(analysis.variance)) << ")\n";
}

void PrintHoldRanking(const PayTable& table, const FiveCards& hand,
                      const std::array<RankedHold, 32>& ranked, std::ostream& out) {
  out << "Dealwise odds: " << HoldText(hand, 31) << ", " << TableTitle(table) << "\n\n"
      << std::left << std::setw(7) << "Place" << std::setw(16) << "Hold" << std::right
      << std::setw(17) << "Expected payout"
      << "   Exactly\n";
  bool any_tie = false;
  for (const RankedHold& entry : ranked) {
    const Fraction value(entry.hold.payout_total, entry.hold.Draws());
    any_tie = any_tie || entry.tied;
    out << std::right << std::setw(4) << entry.place << (entry.tied ? '=' : ' ') << "  "
        << std::left << std::setw(16) << HoldText(hand, entry.hold.mask) << std::right
        << std::setw(15) << DecimalText(value, 6) << "     " << FractionText(value) << "\n";
  }
  if (any_tie) out << "\n= marks holds of exactly the same expected payout.\n";
}

}  // namespace dealwise
