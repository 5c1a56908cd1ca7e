#include "odds/hold_tables.h"

#include <algorithm>

#include "odds/pattern_shapes.h"

namespace dealwise {

HoldTables BuildHoldTables(const PayTable& table) {
  HoldTables tables{table, {}, {}};
  ReweighHoldTables(tables, table.multiples);
  return tables;
}

void ReweighHoldTables(HoldTables& tables, const std::array<int, 9>& multiples) {
  tables.table.multiples = multiples;
  std::array<int64_t, kClassCount> pay{};
  std::array<int64_t, kClassCount> pay_squared{};
  for (int k = 1; k <= kClassCount; ++k) {
    pay[k - 1] = tables.table.PayoutOf(k);
    pay_squared[k - 1] = pay[k - 1] * pay[k - 1];
  }
  SupersetTable& payout = tables.payout;
  SupersetTable& squared = tables.payout_squared;
  for (SupersetTable* table : {&payout, &squared}) {
    std::fill(table->by_multiset.begin(), table->by_multiset.end(), 0);
    std::fill(table->by_ranks.begin(), table->by_ranks.end(), 0);
  }
  ForEachTableTerm(
      tables.table.pairs,
      [&](int hand_class, int multiset, int64_t ways) {
        payout.by_multiset[multiset] += pay[hand_class - 1] * ways;
        squared.by_multiset[multiset] += pay_squared[hand_class - 1] * ways;
      },
      [&](int suited, int unsuited, unsigned rank_mask) {
        payout.by_ranks[rank_mask] += pay[suited - 1] - pay[unsuited - 1];
        squared.by_ranks[rank_mask] += pay_squared[suited - 1] - pay_squared[unsuited - 1];
      });
}

}  // namespace dealwise
