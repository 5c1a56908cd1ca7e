/*
 * Turns finished analysis results into the text the command shows: the odds of a pay table, the
 * ranking of the holds of one hand, or a strategy chart. Each printer takes its results ready
 * made, in the order they are to appear, and writes to the stream it is given; no printer depends
 * on another having run. Values stay exact fractions through the arithmetic here and become
 * decimals only when written. Alignment set on the stream outlasts a call, so each printer sets
 * its own before it pads anything.
 */
#include "odds/odds_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

namespace dealwise {

namespace {

// The table of final hands: the name left-aligned, the numbers right-aligned
// in columns at least this wide, and always this many blanks between two.
constexpr size_t kColumns = 5;
constexpr std::array<size_t, kColumns> kColumnWidths = {17, 6, 15, 14, 13};
// The gap is counted into a column's width: it falls to the right of the left-aligned names and to
// the left of the numbers.
constexpr size_t kMinGap = 2;

std::string TableTitle(const PayTable& table) {
  return PairRuleText(table.pairs) + ", multiples " + MultiplesText(table);
}

// Rounds 1/p to the nearest whole number in integers, halves upward: for p = 2/5 it is (5 * 2 + 2)
// / (2 * 2) = 12 / 4 = 3. Zero is answered first because it would be the divisor.
std::string OneIn(const Fraction& p) {
  if (p.numerator == 0) return "never";
  return IntegerText((p.denominator * 2 + p.numerator) / (p.numerator * 2));
}

// Bit i of the mask keeps card i in its dealt place: mask 5 shows the first and third cards and
// three "--", and mask 31 the whole hand.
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
      << "  exactly " << FractionText(analysis.expected_return) << "\n\n";

  // The cells first, so that a column can widen for a long number (a share of
  // 10,000% or more) and never run into the one before it.
  std::vector<std::array<std::string, kColumns>> rows;
  rows.push_back({"Final hand", "Pays", "Probability", "About 1 in", "Return"});
  // Classes count from 1 but the array from 0, hence k - 1; counting down puts the highest class
  // on top.
  for (int k = kClassCount; k >= 1; --k) {
    const Fraction& p = analysis.class_probability[k - 1];
    // What the class adds to the return, in percent of the bet: a payout of 9 at probability 1/100
    // gives 9%.
    const Fraction share = p * Fraction(100 * static_cast<Int128>(table.PayoutOf(k)), 1);
    rows.push_back({HandNameOf(k, table.pairs), std::to_string(table.PayoutOf(k)),
                    DecimalText(p, 10), OneIn(p), DecimalText(share, 6) + "%"});
  }
  std::array<size_t, kColumns> width = kColumnWidths;
  for (const auto& row : rows) {
    // The headings are measured too. In the last column an 11-character cell keeps the width of
    // 13, while one of 13 characters widens it to 15.
    for (size_t c = 0; c < kColumns; ++c) width[c] = std::max(width[c], row[c].size() + kMinGap);
  }
  for (const auto& row : rows) {
    out << std::left << std::setw(static_cast<int>(width[0])) << row[0] << std::right;
    for (size_t c = 1; c < kColumns; ++c) out << std::setw(static_cast<int>(width[c])) << row[c];
    out << "\n";
  }
  // The root of a fraction is seldom a fraction, so the deviation goes through double, with six
  // decimals like the variance.
  out << "\nVariance of the payout per unit bet: " << DecimalText(analysis.variance, 6)
      << " (standard deviation " << std::fixed << std::setprecision(6)
      << std::sqrt(ToDouble(analysis.variance)) << ")\n";
}

// Rows are printed in the order of the array; places and ties are taken from its entries, not
// worked out here.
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
    // Place, mark and two blanks fill the heading's 7 columns, and 15 + 5 here match its 17 + 3,
    // so a width changed in one must change in the other.
    out << std::right << std::setw(4) << entry.place << (entry.tied ? '=' : ' ') << "  "
        << std::left << std::setw(16) << HoldText(hand, entry.hold.mask) << std::right
        << std::setw(15) << DecimalText(value, 6) << "     " << FractionText(value) << "\n";
  }
  if (any_tie) out << "\n= marks holds of exactly the same expected payout.\n";
}

void PrintStrategyChart(const PayTable& table, const StrategyChart& chart, std::ostream& out) {
  const Fraction hundred(100, 1);
  const Fraction given_up = chart.best_return - chart.chart_return;
  out << "Dealwise strategy: " << TableTitle(table) << "\n\n"
      << "Hold the cards of the first line that fits the dealt hand:\n\n";
  for (std::size_t i = 0; i < chart.lines.size(); ++i)
    out << std::right << std::setw(4) << i + 1 << "  " << chart.lines[i] << "\n";
  out << "\nReturn of this chart: " << DecimalText(chart.chart_return * hundred, 6)
      << "% of the bet, every deal played by its first line that fits\n"
      << "Best play:            " << DecimalText(chart.best_return * hundred, 6)
      << "% (the chart gives up " << DecimalText(given_up * hundred, 6) << "%)\n"
      << chart.lines.size() << (chart.lines.size() == 1 ? " line" : " lines")
      << "; the chart gives up ";
  // With every multiple 0 best play returns nothing, and the division below would have a zero
  // denominator.
  if (chart.best_return.numerator == 0) {
    out << "nothing\n\n";
  } else {
    // Divides one fraction by the other by cross-multiplying. Giving up 1/200 of the bet when best
    // play returns 9/10 is 10/1800, about 0.56% of that return, against the 0.5% of the bet
    // printed above.
    const Fraction share(given_up.numerator * chart.best_return.denominator,
                         given_up.denominator * chart.best_return.numerator);
    out << DecimalText(share * hundred, 6) << "% of best play's return\n\n";
  }
  out << "High cards: " << (table.pairs == PairRule::Tens ? "T, J, Q, K and A" : "J, Q, K and A")
      << ", the ranks of a paying pair. Each line means just what it says:\n"
         "cards of one suit that can still make a straight flush count as a straight flush\n"
         "draw, not as a flush or straight draw, and \"unsuited\" means not all of one suit.\n"
         "\"N straights open\": how many straights of five ranks the cards can still become.\n"
         "\"Flush penalty\": another dealt card of the same suit is thrown away; a kicker is\n"
         "a card held beside a pair or three of a kind.\n"
         "Kinds joined by \";\" never meet in one deal; \"a > b\" means a goes before b.\n"
         "Where a line fits two sets of the cards, the return above holds the one worth more;\n"
         "holding the one worth less every time returns "
      << DecimalText(chart.least_return * hundred, 6) << "%.\n";
}

}  // namespace dealwise
