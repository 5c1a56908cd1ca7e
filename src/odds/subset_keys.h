// Keys of the 32 subsets of a five-card deal into the counting tables.
//
// What is known about the final hands that contain a given set of cards depends only
// on the set's ranks, counted with repetition (how many of each rank are left to
// draw), and, for flushes, on whether the set lies in one suit and which ranks it has.
// So a subset is keyed by the index of its rank multiset, by its rank mask, and by the
// number of suits in which it can still grow into a flush.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "odds/card.h"

namespace dealwise {

// Multisets of 0 to 5 ranks out of 13: 1 + 13 + 91 + 455 + 1820 + 6188.
inline constexpr int kRankMultisets = 8568;
inline constexpr int kRankMasks = 1 << 13;

// The number of cards in each subset of five. A table, because a portable build has
// no popcount instruction and the analysis asks this for every deal.
inline constexpr std::array<uint8_t, 32> kSubsetSize = [] {
  std::array<uint8_t, 32> size{};
  for (unsigned m = 1; m < 32; ++m) size[m] = static_cast<uint8_t>(size[m >> 1] + (m & 1));
  return size;
}();

// Index 0 .. kRankMultisets - 1 of a multiset of ranks (1..13), given in ascending order.
int RankMultisetIndex(std::span<const int> ascending_ranks);

struct SubsetKeys {
  // Left uninitialised: KeysOfSubsets writes every entry, once per deal.
  std::array<uint16_t, 32> multiset;    // RankMultisetIndex of the subset's ranks
  std::array<uint16_t, 32> ranks;       // rank mask of the subset
  std::array<uint8_t, 32> flush_suits;  // 4 for the empty set, 1 if of one suit, else 0
};

// Subset m holds card i when bit i of m is set. The cards must be in ascending rank
// order (equal ranks in any order).
SubsetKeys KeysOfSubsets(const FiveCards& by_rank);

// The keys that depend on the ranks only, of five ranks in ascending order.
void RankKeysOfSubsets(const std::array<uint8_t, 5>& ascending_ranks,
                       std::array<uint16_t, 32>& multiset, std::array<uint16_t, 32>& rank_mask);
// The same for the subsets whose highest card is card `card` (0 .. 4), of rank
// `rank`, from the entries of the subsets of the lower cards.
void AddSubsetsWithTopCard(unsigned card, int rank, std::array<uint16_t, 32>& multiset,
                           std::array<uint16_t, 32>& rank_mask);

// The five cards in ascending rank order, and where each came from in `hand`.
FiveCards SortByRank(const FiveCards& hand, std::array<int, 5>& from);

}  // namespace dealwise
