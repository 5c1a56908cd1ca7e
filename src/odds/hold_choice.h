// The value of every hold of a dealt hand, and the choice of the best one.
#pragma once

#include <array>
#include <cstdint>

#include "odds/card.h"
#include "odds/hold_tables.h"
#include "odds/subset_keys.h"

namespace dealwise {

struct HoldValue {
  unsigned mask = 0;          // bit i set: card i is held
  int64_t payout_total = 0;   // payouts summed over all draws of the hold
  int64_t squared_total = 0;  // their squares summed likewise

  int Held() const { return kSubsetSize[mask]; }
  int64_t Draws() const { return kDrawsOfHold[Held()]; }
  // The expected payout and expected squared payout, times kCommonDraws.
  int64_t ScaledValue() const { return payout_total * kHoldScale[Held()]; }
  int64_t ScaledSquare() const { return squared_total * kHoldScale[Held()]; }
};

// The order of the ranking: the higher expected value first; on equal value the
// smaller spread, then the hold of more cards, then the one holding the leftmost card.
bool HoldGoesFirst(const HoldValue& a, const HoldValue& b);

struct HoldPick {
  unsigned mask = 0;
  int64_t scaled_value = 0;  // expected payout times kCommonDraws
};

// The first hold in ranking order of five cards in ascending rank order (KeysOfSubsets).
HoldPick BestHold(const HoldTables& tables, const SubsetKeys& keys);

// The same in two steps, from the payout totals of the holds (as ExcludeDiscards
// leaves them): the hold of highest value, false when others have that value too;
// then, only for such a tie, the ranking's order among them.
bool HighestHold(const std::array<int64_t, 32>& totals, HoldPick& best);
HoldPick SettleTie(const HoldTables& tables, const SubsetKeys& keys,
                   const std::array<int64_t, 32>& totals, HoldPick best);

struct RankedHold {
  HoldValue hold;
  int place = 1;      // 1 + the number of holds of higher expected value
  bool tied = false;  // another hold has exactly the same expected value
};

// All 32 holds of a hand in ranking order; the masks are over the hand's own order.
std::array<RankedHold, 32> RankHolds(const HoldTables& tables, const FiveCards& hand);

}  // namespace dealwise
