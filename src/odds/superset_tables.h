// The precounted tables: for every set of held cards, a total over all five-card
// hands that contain it (a payout, a squared payout, or the count of one class).
//
// A set's total is by_multiset[its rank multiset] + flush_suits * by_ranks[its rank
// mask]. The first part counts every final hand as if it were not a flush: it depends
// only on how many cards of each rank the set takes from the deck. The second part
// corrects the hands that are flushes in one suit the set lies in.
//
// The draws of a deal must also avoid the dealt cards that were thrown away; that is
// inclusion and exclusion over those cards (ExcludeDiscards).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/hand_class.h"
#include "odds/subset_keys.h"

namespace dealwise {

struct SupersetTable {
  std::vector<int64_t> by_multiset = std::vector<int64_t>(kRankMultisets);
  std::vector<int64_t> by_ranks = std::vector<int64_t>(kRankMasks);

  int64_t TotalOf(const SubsetKeys& keys, unsigned subset) const {
    return by_multiset[keys.multiset[subset]] +
           keys.flush_suits[subset] * by_ranks[keys.ranks[subset]];
  }
};

// of_class[k - 1]: the number of final hands of class k.
struct SupersetCounts {
  std::array<SupersetTable, kClassCount> of_class;
};

SupersetCounts CountSupersets(PairRule rule);

// Replaces the table's entries by the sum over classes of weight[k - 1] * (count of class k).
void WeighClasses(const SupersetCounts& counts, const std::array<int64_t, kClassCount>& weight,
                  SupersetTable& table);

// totals[m] = the table's total over the hands containing subset m of the deal.
void SupersetTotals(const SupersetTable& table, const SubsetKeys& keys,
                    std::array<int64_t, 32>& totals);

namespace superset_detail {
// After the step of `Bit`, totals[m] also avoids that card where m lacks it.
template <unsigned Bit, std::size_t N>
inline void ExcludeCard(std::array<int64_t, N>& totals) {
  if constexpr (Bit < N) {
    for (unsigned block = 0; block < N; block += 2 * Bit) {
      for (unsigned m = block; m < block + Bit; ++m) totals[m] -= totals[m + Bit];
    }
    ExcludeCard<2 * Bit>(totals);
  }
}
}  // namespace superset_detail

// Turns totals over the hands containing each subset into totals over the draws of
// each hold: hands that contain the held cards and none of the other dealt cards.
// The same over the subsets of fewer cards for N = 2^cards. Inline with fixed
// steps: the analysis does this for every rank pattern.
template <std::size_t N>
inline void ExcludeDiscards(std::array<int64_t, N>& totals) {
  static_assert(N != 0 && (N & (N - 1)) == 0, "the subsets of some number of cards");
  superset_detail::ExcludeCard<1>(totals);
}

}  // namespace dealwise
