/*
 * Fills the payout tables of the holds in one of two ways. BuildHoldTables adds the payouts
 * directly while it walks the rank patterns. ReweighHoldTables has the hand classes counted once,
 * then weighs those counts with new payouts, which suits a series of tables with one pair rule.
 */
#include "odds/hold_tables.h"

#include "odds/pattern_shapes.h"

namespace dealwise {

namespace {

// The payout of each class and its square.
struct ClassPayouts {
  std::array<int64_t, kClassCount> pay{};
  std::array<int64_t, kClassCount> squared{};

  explicit ClassPayouts(const PayTable& table) {
    // Classes are numbered from 1 and the arrays from 0, so class k sits at k - 1.
    for (int k = 1; k <= kClassCount; ++k) {
      pay[k - 1] = table.PayoutOf(k);
      squared[k - 1] = pay[k - 1] * pay[k - 1];
    }
  }
};

}  // namespace

HoldTables BuildHoldTables(const PayTable& table) {
  HoldTables tables{table, {}, {}, nullptr};
  const ClassPayouts payouts(table);
  SupersetTable& payout = tables.payout;
  SupersetTable& squared = tables.payout_squared;
  ForEachTableTerm(
      table.pairs,
      [&](int hand_class, int multiset, int64_t ways) {
        payout.by_multiset[multiset] += payouts.pay[hand_class - 1] * ways;
        squared.by_multiset[multiset] += payouts.squared[hand_class - 1] * ways;
      },
      [&](int suited, int unsuited, unsigned rank_mask) {
        // Adds what one suit changes for these ranks: a straight flush paying 50 over a straight
        // paying 4 adds 46 here.
        payout.by_ranks[rank_mask] += payouts.pay[suited - 1] - payouts.pay[unsuited - 1];
        squared.by_ranks[rank_mask] += payouts.squared[suited - 1] - payouts.squared[unsuited - 1];
      });
  return tables;
}

void KeepClassCounts(HoldTables& tables) {
  // The counts depend on the pair rule and not on the multiples, so they stay valid through
  // reweighing but not through a change of table.pairs.
  if (!tables.counts)
    tables.counts = std::make_shared<const SupersetCounts>(CountSupersets(tables.table.pairs));
}

void ReweighHoldTables(HoldTables& tables, const std::array<int, 9>& multiples) {
  KeepClassCounts(tables);
  // Must come before ClassPayouts, which reads the payouts from this table.
  tables.table.multiples = multiples;
  const ClassPayouts payouts(tables.table);
  WeighClasses(*tables.counts, payouts.pay, tables.payout);
  WeighClasses(*tables.counts, payouts.squared, tables.payout_squared);
}

}  // namespace dealwise
