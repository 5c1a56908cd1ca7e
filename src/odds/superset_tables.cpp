#include "odds/superset_tables.h"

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
        ++counts.of_class[static_cast<std::size_t>(suited - 1)].by_ranks[rank_mask];
        --counts.of_class[static_cast<std::size_t>(unsuited - 1)].by_ranks[rank_mask];
      });
  return counts;
}

void SupersetTotals(const SupersetTable& table, const SubsetKeys& keys,
                    std::array<int64_t, 32>& totals) {
  for (unsigned m = 0; m < 32; ++m) totals[m] = table.TotalOf(keys, m);
}

}  // namespace dealwise
