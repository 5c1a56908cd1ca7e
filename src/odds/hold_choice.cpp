/*
 * Turns the payout totals of a hand's 32 holds into a choice or a ranking. BestHold takes the
 * quick way: it sums the payouts, lets HighestHold compare the expected values, and goes on to
 * SettleTie and the squared payouts when several holds share the top value. RankHolds needs both
 * sums for its sort, so it works them out together. BestHold answers in the card order of its
 * keys, while RankHolds translates its masks back to the order of the hand.
 */
#include "odds/hold_choice.h"

#include <algorithm>
#include <bit>

namespace dealwise {

namespace {

// Indexed by mask instead of by number of cards, so that HighestHold needs one lookup per hold.
constexpr std::array<int64_t, 32> kScaleOfMask = [] {
  std::array<int64_t, 32> scale{};
  for (unsigned m = 0; m < 32; ++m) scale[m] = kHoldScale[kSubsetSize[m]];
  return scale;
}();

}  // namespace

bool HoldGoesFirst(const HoldValue& a, const HoldValue& b) {
  if (a.ScaledValue() != b.ScaledValue()) return a.ScaledValue() > b.ScaledValue();
  if (a.ScaledSquare() != b.ScaledSquare()) return a.ScaledSquare() < b.ScaledSquare();
  if (a.Held() != b.Held()) return a.Held() > b.Held();
  const unsigned differ = a.mask ^ b.mask;
  // The lowest differing bit decides: for a = 00110 and b = 00101 it is bit 0, which b holds, so b
  // goes first. Equal masks give false, as std::sort requires.
  return (a.mask & differ & (0u - differ)) != 0;
}

bool HighestHold(const std::array<int64_t, 32>& totals, HoldPick& best) {
  // Without branches: the highest value first, then which holds have it.
  std::array<int64_t, 32> values;
  // Below any total of payouts, so even a hand whose holds are all worth 0 leaves a bit set in
  // with_highest.
  int64_t highest = -1;
  for (unsigned m = 0; m < 32; ++m) {
    values[m] = totals[m] * kScaleOfMask[m];
    highest = std::max(highest, values[m]);
  }
  uint32_t with_highest = 0;
  for (unsigned m = 0; m < 32; ++m)
    with_highest |= static_cast<uint32_t>(values[m] == highest) << m;
  best = {static_cast<unsigned>(std::countr_zero(with_highest)), highest};
  // Clearing the lowest set bit leaves zero for a single winner: 01000 gives 0, but 01010 gives
  // 01000, a tie.
  return (with_highest & (with_highest - 1)) == 0;
}

HoldPick SettleTie(const HoldTables& tables, const SubsetKeys& keys,
                   const std::array<int64_t, 32>& totals, HoldPick best) {
  // Equal best values are rare enough to work out the squares only then.
  std::array<int64_t, 32> squares;
  SupersetTotals(tables.payout_squared, keys, squares);
  ExcludeDiscards(squares);
  HoldValue chosen{best.mask, totals[best.mask], squares[best.mask]};
  for (unsigned m = 0; m < 32; ++m) {
    const HoldValue candidate{m, totals[m], squares[m]};
    if (candidate.ScaledValue() == best.scaled_value && HoldGoesFirst(candidate, chosen))
      chosen = candidate;
  }
  return {chosen.mask, best.scaled_value};
}

HoldPick BestHold(const HoldTables& tables, const SubsetKeys& keys) {
  std::array<int64_t, 32> totals;
  SupersetTotals(tables.payout, keys, totals);
  ExcludeDiscards(totals);
  HoldPick best;
  if (HighestHold(totals, best)) return best;
  return SettleTie(tables, keys, totals, best);
}

std::array<RankedHold, 32> RankHolds(const HoldTables& tables, const FiveCards& hand) {
  std::array<int, 5> from{};
  const SubsetKeys keys = KeysOfSubsets(SortByRank(hand, from));
  std::array<int64_t, 32> totals;
  std::array<int64_t, 32> squares;
  SupersetTotals(tables.payout, keys, totals);
  SupersetTotals(tables.payout_squared, keys, squares);
  ExcludeDiscards(totals);
  ExcludeDiscards(squares);

  std::array<RankedHold, 32> ranked;
  for (unsigned m = 0; m < 32; ++m) {
    unsigned own_mask = 0;
    for (int i = 0; i < 5; ++i) {
      // Bit i counts in rank order, from[i] in the hand's order: if from starts 3, 0, the mask
      // 00011 becomes 01001.
      if (m & (1u << i)) own_mask |= 1u << from[i];
    }
    ranked[m].hold = HoldValue{own_mask, totals[m], squares[m]};
  }
  std::sort(ranked.begin(), ranked.end(),
            [](const RankedHold& a, const RankedHold& b) { return HoldGoesFirst(a.hold, b.hold); });
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const int64_t value = ranked[i].hold.ScaledValue();
    const bool same_as_previous = i > 0 && ranked[i - 1].hold.ScaledValue() == value;
    // Equal values are neighbours after the sort and share the first one's place: values 9, 7, 7,
    // 5 get places 1, 2, 2, 4.
    ranked[i].place = same_as_previous ? ranked[i - 1].place : static_cast<int>(i) + 1;
    ranked[i].tied =
        same_as_previous || (i + 1 < ranked.size() && ranked[i + 1].hold.ScaledValue() == value);
  }
  return ranked;
}

}  // namespace dealwise
