#include "odds/superset_tables.h"

#include <algorithm>
#include <bit>

namespace dealwise {

namespace {

constexpr int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Every multiset of five ranks with at most four of a rank, as rank counts.
template <typename Visit>
void ForEachFinalRanks(RankCounts& counts, int rank, int left, Visit& visit) {
  if (left == 0) {
    visit(counts);
    return;
  }
  if (rank > 13) return;
  for (int n = std::min(left, 4); n >= 0; --n) {
    counts[rank - 1] = n;
    ForEachFinalRanks(counts, rank + 1, left - n, visit);
  }
  counts[rank - 1] = 0;
}

// Adds the final hands of rank counts `final_counts` (not flushes) to every rank
// multiset they contain. A set holding s of a rank grows into f of that rank in
// C(4 - s, f - s) ways, independently for each rank.
void AddFinalRanks(const RankCounts& final_counts, PairRule rule, SupersetCounts& counts) {
  const int hand_class = UnsuitedClass(final_counts, rule);
  std::array<int, 5> ranks{};  // the distinct ranks of the hand, ascending
  std::array<int, 5> have{};
  int distinct = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    if (final_counts[rank - 1] == 0) continue;
    ranks[distinct] = rank;
    have[distinct++] = final_counts[rank - 1];
  }
  std::array<int, 5> take{};  // how many of each distinct rank the held set has
  while (true) {
    std::array<int, 5> held{};
    int size = 0;
    int64_t ways = 1;
    for (int i = 0; i < distinct; ++i) {
      for (int j = 0; j < take[i]; ++j) held[size++] = ranks[i];
      ways *= Choose(4 - take[i], have[i] - take[i]);
    }
    counts.of_class[hand_class - 1].by_multiset[RankMultisetIndex(std::span(held.data(), size))] +=
        ways;
    int i = 0;
    while (i < distinct && take[i] == have[i]) take[i++] = 0;
    if (i == distinct) break;
    ++take[i];
  }
}

// Moves the flushes of five distinct ranks from their unsuited class to their
// suited class, for every set of these ranks lying in the flush's suit.
void AddFlushRanks(unsigned final_mask, SupersetCounts& counts) {
  RankCounts one_each{};
  for (int rank = 1; rank <= 13; ++rank) one_each[rank - 1] = (final_mask & RankBit(rank)) ? 1 : 0;
  // The pair rule does not matter for five distinct ranks.
  const int unsuited = UnsuitedClass(one_each, PairRule::Jacks);
  const int suited = SuitedClass(final_mask);
  for (unsigned held = final_mask;; held = (held - 1) & final_mask) {
    ++counts.of_class[suited - 1].by_ranks[held];
    --counts.of_class[unsuited - 1].by_ranks[held];
    if (held == 0) break;
  }
}

}  // namespace

SupersetCounts CountSupersets(PairRule rule) {
  SupersetCounts counts;
  RankCounts final_counts{};
  auto visit = [&](const RankCounts& c) { AddFinalRanks(c, rule, counts); };
  ForEachFinalRanks(final_counts, 1, 5, visit);
  for (unsigned mask = 0; mask < kRankMasks; ++mask) {
    if (std::popcount(mask) == 5) AddFlushRanks(mask, counts);
  }
  return counts;
}

SupersetTable WeighClasses(const SupersetCounts& counts,
                           const std::array<int64_t, kClassCount>& weight) {
  SupersetTable table;
  for (int k = 0; k < kClassCount; ++k) {
    if (weight[k] == 0) continue;
    const SupersetTable& of_class = counts.of_class[k];
    for (int i = 0; i < kRankMultisets; ++i)
      table.by_multiset[i] += weight[k] * of_class.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i) table.by_ranks[i] += weight[k] * of_class.by_ranks[i];
  }
  return table;
}

void SupersetTotals(const SupersetTable& table, const SubsetKeys& keys,
                    std::array<int64_t, 32>& totals) {
  for (unsigned m = 0; m < 32; ++m) totals[m] = table.TotalOf(keys, m);
}

void ExcludeDiscards(std::array<int64_t, 32>& totals) {
  // After step `bit`, totals[m] counts the hands that contain m and avoid the cards of
  // the bits up to `bit` that m lacks.
  for (unsigned bit = 1; bit < 32; bit <<= 1) {
    for (unsigned block = 0; block < 32; block += 2 * bit) {
      for (unsigned m = block; m < block + bit; ++m) totals[m] -= totals[m + bit];
    }
  }
}

}  // namespace dealwise
