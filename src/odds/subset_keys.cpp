#include "odds/subset_keys.h"

#include <algorithm>
#include <bit>

#include "odds/hand_class.h"

namespace dealwise {

namespace {

// A multiset r1 <= r2 <= ... <= rk of 0-based ranks is the strictly increasing
// r1 < r2 + 1 < ... < rk + k - 1, numbered by the combinatorial number system:
// sum of C(ri + i - 1, i). Multisets of each size follow those of the smaller sizes.
struct MultisetNumbering {
  std::array<std::array<int, 6>, 18> binomial{};
  std::array<int, 6> offset{};

  constexpr MultisetNumbering() {
    for (int n = 0; n < 18; ++n) {
      binomial[n][0] = 1;
      for (int k = 1; k < 6; ++k)
        binomial[n][k] = n == 0 ? 0 : binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
    for (int k = 1; k < 6; ++k) offset[k] = offset[k - 1] + binomial[13 + k - 2][k - 1];
  }

  // What the card of 1-based `rank` adds when it becomes the (i + 1)-th smallest.
  constexpr int Term(int rank, int i) const { return binomial[rank - 1 + i][i + 1]; }
};

constexpr MultisetNumbering kNumbering;

// The highest card of each subset.
constexpr std::array<uint8_t, 32> kTopCard = [] {
  std::array<uint8_t, 32> top{};
  for (unsigned m = 1; m < 32; ++m) top[m] = static_cast<uint8_t>(std::bit_width(m) - 1);
  return top;
}();
static_assert(kNumbering.offset[5] + kNumbering.binomial[17][5] == kRankMultisets);

}  // namespace

int RankMultisetIndex(std::span<const int> ascending_ranks) {
  const int size = static_cast<int>(ascending_ranks.size());
  int index = kNumbering.offset[size];
  for (int i = 0; i < size; ++i) index += kNumbering.Term(ascending_ranks[i], i);
  return index;
}

SubsetKeys KeysOfSubsets(const FiveCards& by_rank) {
  SubsetKeys keys;
  std::array<int, 32> within_size;  // the index without the size's offset
  std::array<uint8_t, 32> suits;    // suit bits of the subset
  within_size[0] = 0;
  suits[0] = 0;
  keys.multiset[0] = 0;
  keys.ranks[0] = 0;
  keys.flush_suits[0] = 4;
  for (unsigned m = 1; m < 32; ++m) {
    // Built from the subset without its highest card, which is also its highest rank.
    const int top = kTopCard[m];
    const unsigned rest = m & ~(1u << top);
    const int size_before = kSubsetSize[m] - 1;
    const Card card = by_rank[top];
    within_size[m] = within_size[rest] + kNumbering.Term(card.rank, size_before);
    keys.multiset[m] = static_cast<uint16_t>(kNumbering.offset[size_before + 1] + within_size[m]);
    keys.ranks[m] = static_cast<uint16_t>(keys.ranks[rest] | RankBit(card.rank));
    suits[m] = static_cast<uint8_t>(suits[rest] | (1u << card.suit));
    keys.flush_suits[m] = (suits[m] & (suits[m] - 1)) == 0 ? 1 : 0;  // one suit only
  }
  return keys;
}

// What a card of each rank adds to the index of a set of i cards of no higher
// rank when it joins them: its term and the step from the offset of sets of i
// cards to that of sets of i + 1.
constexpr std::array<std::array<uint16_t, 5>, 14> kJoinStep = [] {
  std::array<std::array<uint16_t, 5>, 14> step{};
  for (int rank = 1; rank <= 13; ++rank) {
    for (int i = 0; i < 5; ++i) {
      step[rank][i] = static_cast<uint16_t>(kNumbering.Term(rank, i) + kNumbering.offset[i + 1] -
                                            kNumbering.offset[i]);
    }
  }
  return step;
}();

// A fixed number of subsets, so that their sizes are known when compiled.
template <unsigned Card>
void AddSubsetsWithTop(int rank, std::array<uint16_t, 32>& multiset,
                       std::array<uint16_t, 32>& rank_mask) {
  const std::array<uint16_t, 5>& step = kJoinStep[static_cast<std::size_t>(rank)];
  const auto bit = static_cast<uint16_t>(RankBit(rank));
  constexpr unsigned kTop = 1u << Card;
  for (unsigned rest = 0; rest < kTop; ++rest) {
    multiset[kTop | rest] = static_cast<uint16_t>(multiset[rest] + step[kSubsetSize[rest]]);
    rank_mask[kTop | rest] = static_cast<uint16_t>(rank_mask[rest] | bit);
  }
}

void AddSubsetsWithTopCard(unsigned card, int rank, std::array<uint16_t, 32>& multiset,
                           std::array<uint16_t, 32>& rank_mask) {
  switch (card) {
    case 0:
      multiset[0] = 0;
      rank_mask[0] = 0;
      return AddSubsetsWithTop<0>(rank, multiset, rank_mask);
    case 1:
      return AddSubsetsWithTop<1>(rank, multiset, rank_mask);
    case 2:
      return AddSubsetsWithTop<2>(rank, multiset, rank_mask);
    case 3:
      return AddSubsetsWithTop<3>(rank, multiset, rank_mask);
    default:
      return AddSubsetsWithTop<4>(rank, multiset, rank_mask);
  }
}

void RankKeysOfSubsets(const std::array<uint8_t, 5>& ascending_ranks,
                       std::array<uint16_t, 32>& multiset, std::array<uint16_t, 32>& rank_mask) {
  for (unsigned card = 0; card < 5; ++card)
    AddSubsetsWithTopCard(card, ascending_ranks[card], multiset, rank_mask);
}

FiveCards SortByRank(const FiveCards& hand, std::array<int, 5>& from) {
  for (int i = 0; i < 5; ++i) from[i] = i;
  std::stable_sort(from.begin(), from.end(),
                   [&](int a, int b) { return hand[a].rank < hand[b].rank; });
  FiveCards sorted;
  for (int i = 0; i < 5; ++i) sorted[i] = hand[from[i]];
  return sorted;
}

}  // namespace dealwise
