#include "odds/table_analysis.h"

#include "odds/deal_classes.h"
#include "odds/hold_choice.h"

namespace dealwise {

namespace {

// The class counts of the chosen holds are sums of table entries with signs. Rather
// than add up ten counts per deal, each entry collects how often it is used (times the
// deals of the class and the hold's scale); the class totals are formed once at the end.
struct EntryUse {
  SupersetTable uses;

  void Add(const SubsetKeys& keys, unsigned hold, int64_t times) {
    const unsigned discards = 31u & ~hold;
    // Inclusion and exclusion over the discards, as ExcludeDiscards does for one hold.
    for (unsigned more = discards;; more = (more - 1) & discards) {
      const unsigned subset = hold | more;
      const int64_t signed_times = (kSubsetSize[more] & 1) ? -times : times;
      uses.by_multiset[keys.multiset[subset]] += signed_times;
      uses.by_ranks[keys.ranks[subset]] += signed_times * keys.flush_suits[subset];
      if (more == 0) break;
    }
  }

  Int128 TotalOf(const SupersetTable& counts) const {
    Int128 total = 0;
    for (int i = 0; i < kRankMultisets; ++i)
      total += static_cast<Int128>(uses.by_multiset[i]) * counts.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i)
      total += static_cast<Int128>(uses.by_ranks[i]) * counts.by_ranks[i];
    return total;
  }
};

}  // namespace

TableAnalysis AnalyzeTable(const HoldTables& tables) {
  Int128 payout_sum = 0;  // over all deals, of the best expected payout times kCommonDraws
  EntryUse use;
  ForEachDealClass([&](const FiveCards& by_rank, int deals) {
    const SubsetKeys keys = KeysOfSubsets(by_rank);
    const HoldPick best = BestHold(tables, keys);
    payout_sum += static_cast<Int128>(best.scaled_value) * deals;
    use.Add(keys, best.mask, deals * kHoldScale[kSubsetSize[best.mask]]);
  });

  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  TableAnalysis analysis;
  analysis.expected_return = Fraction(payout_sum, whole);
  Int128 squared_sum = 0;
  for (int k = 1; k <= kClassCount; ++k) {
    const Int128 count = use.TotalOf(tables.counts.of_class[k - 1]);
    analysis.class_probability[k - 1] = Fraction(count, whole);
    const Int128 pay = tables.table.PayoutOf(k);
    squared_sum += count * pay * pay;
  }
  // Var = E[X^2] - E[X]^2 = (squared_sum * whole - payout_sum^2) / whole^2.
  analysis.variance = Fraction(squared_sum * whole - payout_sum * payout_sum, whole * whole);
  return analysis;
}

}  // namespace dealwise
