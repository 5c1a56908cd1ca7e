/*
 * Counts the hand classes once and derives both payout tables from those counts, so new multiples
 * need no recount. BuildHoldTables gets its first payouts through ReweighHoldTables too, which
 * keeps the two paths alike.
 */
#include "odds/hold_tables.h"

namespace dealwise {

HoldTables BuildHoldTables(const PayTable& table) {
  HoldTables tables{table, CountSupersets(table.pairs), {}, {}};
  ReweighHoldTables(tables, table.multiples);
  return tables;
}

void ReweighHoldTables(HoldTables& tables, const std::array<int, 9>& multiples) {
  tables.table.multiples = multiples;
  std::array<int64_t, kClassCount> pay{};
  std::array<int64_t, kClassCount> pay_squared{};
  for (int k = 1; k <= kClassCount; ++k) {
    pay[k - 1] = tables.table.PayoutOf(k);
    // Payouts are squared per class before summing, since a finished sum can't yield the sum of
    // squares.
    pay_squared[k - 1] = pay[k - 1] * pay[k - 1];
  }
  tables.payout = WeighClasses(tables.counts, pay);
  tables.payout_squared = WeighClasses(tables.counts, pay_squared);
}

}  // namespace dealwise
