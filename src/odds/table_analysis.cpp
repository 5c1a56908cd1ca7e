#include "odds/table_analysis.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "odds/hold_choice.h"
#include "odds/parallel_runs.h"
#include "odds/rank_patterns.h"

namespace dealwise {

namespace {

// The class counts of the chosen holds are sums of table entries with signs. Rather
// than add up ten counts per deal, each entry collects how often it is used (times the
// deals of the class and the hold's scale); the class totals are formed once at the end.
struct EntryUse {
  SupersetTable uses;

  // The part of the entries that the ranks decide: those of the hold and of
  // every larger set of the deal's cards, with the flush terms of sets of no
  // more than one card, which every class of the pattern shares.
  void AddRanks(const RankPattern& pattern, unsigned hold, int64_t times) {
    const unsigned discards = 31u & ~hold;
    // Inclusion and exclusion over the discards, as ExcludeDiscards does for one hold.
    for (unsigned more = discards;; more = (more - 1) & discards) {
      const unsigned subset = hold | more;
      const int64_t signed_times = (kSubsetSize[more] & 1) ? -times : times;
      uses.by_multiset[pattern.multiset[subset]] += signed_times;
      if (kSubsetSize[subset] <= 1)
        uses.by_ranks[pattern.rank_mask[subset]] += signed_times * (subset == 0 ? 4 : 1);
      if (more == 0) break;
    }
  }

  // The class's own part: the flushes of the sets of two or more cards of
  // one suit that contain the hold.
  void AddFlushes(const RankPattern& pattern, const SuitClass& c, unsigned hold, int64_t times) {
    for (const unsigned group : c.group) {
      if ((hold & ~group) != 0) continue;
      const unsigned others = group & ~hold;
      for (unsigned more = others;; more = (more - 1) & others) {
        const unsigned subset = hold | more;
        if (kSubsetSize[subset] >= 2)
          uses.by_ranks[pattern.rank_mask[subset]] += (kSubsetSize[more] & 1) ? -times : times;
        if (more == 0) break;
      }
    }
  }

  void AddAll(const EntryUse& other) {
    for (int i = 0; i < kRankMultisets; ++i) uses.by_multiset[i] += other.uses.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i) uses.by_ranks[i] += other.uses.by_ranks[i];
  }

  Int128 TotalOf(const SupersetTable& counts) const {
    Int128 total = 0;
    for (int i = 0; i < kRankMultisets; ++i)
      total += static_cast<Int128>(uses.by_multiset[i]) * counts.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i)
      total += static_cast<Int128>(uses.by_ranks[i]) * counts.by_ranks[i];
    return total;
  }
};

// What one thread adds up over the patterns it takes.
struct PartialSums {
  Int128 payout_sum = 0;  // of the best expected payout times kCommonDraws, over the deals
  EntryUse use;
};

void AddPattern(const HoldTables& tables, const RankPatterns& all, std::size_t p,
                PartialSums& sums) {
  const RankPattern& pattern = all.patterns[p];
  const PatternTotals pattern_totals(tables.payout, pattern);
  // The holds that no class's flushes change are taken best first.
  std::array<int64_t, 32> base_value;
  std::array<uint8_t, 32> order;
  for (unsigned m = 0; m < 32; ++m) {
    base_value[m] = pattern_totals.Base()[m] * kHoldScale[kSubsetSize[m]];
    order[m] = static_cast<uint8_t>(m);
  }
  // Holds of equal value count as a tie whatever their order here.
  std::sort(order.begin(), order.end(),
            [&](uint8_t a, uint8_t b) { return base_value[a] > base_value[b]; });
  std::array<int64_t, 32> times_of_hold{};
  std::array<int64_t, 32> totals;
  for (uint32_t i = all.first[p]; i < all.first[p + 1]; ++i) {
    const SuitClass& c = all.classes[i];
    const uint32_t within_groups = kHoldsWithin[c.group[0]] | kHoldsWithin[c.group[1]];
    HoldPick best{0, -1};
    bool tied = false;
    std::size_t k = 0;
    auto next_outside = [&] {
      while (k < 32 && ((within_groups >> order[k]) & 1) != 0) ++k;
    };
    next_outside();
    if (k < 32) {
      best = {order[k], base_value[order[k]]};
      ++k;
      next_outside();
      tied = k < 32 && base_value[order[k]] == best.scaled_value;
    }
    totals = pattern_totals.Base();
    pattern_totals.AddFlushTerms(c, totals);
    for (uint32_t rest = within_groups; rest != 0; rest &= rest - 1) {
      const auto m = static_cast<unsigned>(std::countr_zero(rest));
      const int64_t value = totals[m] * kHoldScale[kSubsetSize[m]];
      if (value > best.scaled_value) {
        best = {m, value};
        tied = false;
      } else if (value == best.scaled_value) {
        tied = true;
      }
    }
    if (tied) best = SettleTie(tables, KeysOfClass(pattern, c), totals, best);
    const int64_t times = c.deals * kHoldScale[kSubsetSize[best.mask]];
    sums.payout_sum += static_cast<Int128>(best.scaled_value) * c.deals;
    times_of_hold[best.mask] += times;
    sums.use.AddFlushes(pattern, c, best.mask, times);
  }
  for (unsigned m = 0; m < 32; ++m) {
    if (times_of_hold[m] != 0) sums.use.AddRanks(pattern, m, times_of_hold[m]);
  }
}

}  // namespace

TableAnalysis AnalyzeTable(const HoldTables& tables, int threads) {
  const RankPatterns& all = TheRankPatterns();
  if (threads <= 0) threads = DefaultThreads();
  std::vector<PartialSums> partial(static_cast<std::size_t>(threads));
  ForEachRunInParallel(all.patterns.size(), 64, threads,
                       [&](std::size_t begin, std::size_t end, int thread) {
                         PartialSums& sums = partial[static_cast<std::size_t>(thread)];
                         for (std::size_t p = begin; p < end; ++p) AddPattern(tables, all, p, sums);
                       });
  for (std::size_t t = 1; t < partial.size(); ++t) {
    partial[0].payout_sum += partial[t].payout_sum;
    partial[0].use.AddAll(partial[t].use);
  }
  const Int128 payout_sum = partial[0].payout_sum;
  const EntryUse& use = partial[0].use;

  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  TableAnalysis analysis;
  analysis.expected_return = Fraction(payout_sum, whole);
  Int128 squared_sum = 0;
  for (int k = 1; k <= kClassCount; ++k) {
    const Int128 count_of_class = use.TotalOf(tables.counts.of_class[k - 1]);
    analysis.class_probability[k - 1] = Fraction(count_of_class, whole);
    const Int128 pay = tables.table.PayoutOf(k);
    squared_sum += count_of_class * pay * pay;
  }
  // Var = E[X^2] - E[X]^2 = (squared_sum * whole - payout_sum^2) / whole^2.
  analysis.variance = Fraction(squared_sum * whole - payout_sum * payout_sum, whole * whole);
  return analysis;
}

}  // namespace dealwise
