/*
 * Counts the final hands of each class over every set of held cards once, then sums those counts
 * under given weights, so new weights need no recount. Totals read for a deal still include hands
 * that redraw its discards, until ExcludeDiscards runs.
 */
#include "odds/superset_tables.h"

#include <algorithm>

#include "odds/pattern_shapes.h"

namespace dealwise {

SupersetCounts CountSupersets(PairRule rule) {
  SupersetCounts counts;
  ForEachTableTerm(
      rule,
      [&](int hand_class, int multiset, int64_t ways) {
        counts.of_class[static_cast<std::size_t>(hand_class - 1)].by_multiset[multiset] += ways;
      },
      [&](int suited, int unsuited, unsigned rank_mask) {
        // The multiset part already counted this hand as unsuited, so a flush moves one hand
        // between classes.
        ++counts.of_class[static_cast<std::size_t>(suited - 1)].by_ranks[rank_mask];
        --counts.of_class[static_cast<std::size_t>(unsuited - 1)].by_ranks[rank_mask];
      });
  return counts;
}

void WeighClasses(const SupersetCounts& counts, const std::array<int64_t, kClassCount>& weight,
                  SupersetTable& table) {
  // The loops below only add, so sums from earlier weights must go first.
  std::fill(table.by_multiset.begin(), table.by_multiset.end(), 0);
  std::fill(table.by_ranks.begin(), table.by_ranks.end(), 0);
  for (int k = 0; k < kClassCount; ++k) {
    if (weight[k] == 0) continue;
    const SupersetTable& of_class = counts.of_class[k];
    for (int i = 0; i < kRankMultisets; ++i)
      table.by_multiset[i] += weight[k] * of_class.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i) table.by_ranks[i] += weight[k] * of_class.by_ranks[i];
  }
}

void SupersetTotals(const SupersetTable& table, const SubsetKeys& keys,
                    std::array<int64_t, 32>& totals) {
  for (unsigned m = 0; m < 32; ++m) totals[m] = table.TotalOf(keys, m);
}

}  // namespace dealwise
