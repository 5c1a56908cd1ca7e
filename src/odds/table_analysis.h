// What a pay table is worth with best play: the hold of highest expected payout on
// every one of the C(52, 5) deals, averaged over the deals.
#pragma once

#include <array>
#include <vector>

#include "odds/exact_fraction.h"
#include "odds/hold_tables.h"

namespace dealwise {

struct TableAnalysis {
  Fraction expected_return;  // expected payout per unit bet, the bet included
  std::array<Fraction, kClassCount> class_probability;  // of the final hand, by class - 1
  Fraction variance;                                    // of the payout per unit bet
};

// On `threads` threads, or DefaultThreads() when 0; the result is the same on any number.
TableAnalysis AnalyzeTable(const HoldTables& tables, int threads = 0);

// Each table in turn, the same as AnalyzeTable of each: the threads take whole
// tables, each reweighing tables of its own.
std::vector<TableAnalysis> AnalyzeTables(const std::vector<PayTable>& tables, int threads = 0);

}  // namespace dealwise
