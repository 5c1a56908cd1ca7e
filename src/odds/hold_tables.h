// The counting tables of one pay table, and the number of draws of each hold.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "odds/pay_table.h"
#include "odds/superset_tables.h"

namespace dealwise {

namespace draws_detail {
constexpr int64_t Choose(int64_t n, int64_t k) {
  int64_t result = 1;
  for (int64_t i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}
constexpr int64_t Lcm(int64_t a, int64_t b) {
  int64_t x = a, y = b;
  while (y != 0) {
    const int64_t r = x % y;
    x = y;
    y = r;
  }
  return a / x * b;
}
}  // namespace draws_detail

inline constexpr int64_t kDeals = draws_detail::Choose(52, 5);

// kDrawsOfHold[n]: the draws of a hold of n cards, C(47, 5 - n).
inline constexpr std::array<int64_t, 6> kDrawsOfHold = {
    draws_detail::Choose(47, 5), draws_detail::Choose(47, 4), draws_detail::Choose(47, 3),
    draws_detail::Choose(47, 2), draws_detail::Choose(47, 1), 1};

// Expected values of all holds are compared as multiples of 1 / kCommonDraws, the
// least common multiple of the draw counts, so that they stay whole numbers.
inline constexpr int64_t kCommonDraws = draws_detail::Lcm(
    draws_detail::Lcm(draws_detail::Lcm(kDrawsOfHold[0], kDrawsOfHold[1]), kDrawsOfHold[2]),
    draws_detail::Lcm(kDrawsOfHold[3], kDrawsOfHold[4]));
inline constexpr std::array<int64_t, 6> kHoldScale = {
    kCommonDraws / kDrawsOfHold[0], kCommonDraws / kDrawsOfHold[1], kCommonDraws / kDrawsOfHold[2],
    kCommonDraws / kDrawsOfHold[3], kCommonDraws / kDrawsOfHold[4], kCommonDraws / kDrawsOfHold[5]};

// The counting tables of one pay table, weighed with its payouts.
struct HoldTables {
  PayTable table;
  SupersetTable payout;          // sum of the payouts (multiples)
  SupersetTable payout_squared;  // sum of their squares, for the spread
  // The counts of each hand class, kept once the tables are reweighed: then
  // each reweighing only weighs them (copies of the tables share them).
  std::shared_ptr<const SupersetCounts> counts;
};

// Weighed straight from the rank patterns, which is as quick as weighing the
// counts of each class but needs no memory for them.
HoldTables BuildHoldTables(const PayTable& table);

// Puts the payouts of another table with the same pair rule into tables built
// for that rule, in place.
void ReweighHoldTables(HoldTables& tables, const std::array<int, 9>& multiples);

// Counts each hand class for the reweighings to come, if that is not done yet.
void KeepClassCounts(HoldTables& tables);

}  // namespace dealwise
