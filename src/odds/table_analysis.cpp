#include "odds/table_analysis.h"

#include <algorithm>
#include <bit>
#include <memory>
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

  void AddAll(const EntryUse& other) {
    for (int i = 0; i < kRankMultisets; ++i) uses.by_multiset[i] += other.uses.by_multiset[i];
    for (int i = 0; i < kRankMasks; ++i) uses.by_ranks[i] += other.uses.by_ranks[i];
  }

  // The number of final hands of each class of the draws the uses stand for.
  std::array<Int128, kClassCount> ClassTotals(PairRule rule) const {
    std::array<Int128, kClassCount> totals{};
    ForEachTableTerm(
        rule,
        [&](int hand_class, int multiset, int64_t ways) {
          totals[hand_class - 1] += static_cast<Int128>(uses.by_multiset[multiset]) * ways;
        },
        [&](int suited, int unsuited, unsigned rank_mask) {
          totals[suited - 1] += uses.by_ranks[rank_mask];
          totals[unsuited - 1] -= uses.by_ranks[rank_mask];
        });
    return totals;
  }
};

// What one thread adds up over the patterns it takes.
struct PartialSums {
  Int128 payout_sum = 0;  // of the best expected payout times kCommonDraws, over the deals
  EntryUse use;
};

constexpr std::array<int64_t, 32> kScaleOfMask = [] {
  std::array<int64_t, 32> scale{};
  for (unsigned m = 0; m < 32; ++m) scale[m] = kHoldScale[kSubsetSize[m]];
  return scale;
}();

// What the flushes of one suited group make of the holds within it.
struct GroupBest {
  int64_t value;  // the highest value of a hold of one or more of its cards
  unsigned mask;  // such a hold
  int holds;      // the number of holds with that value
  int64_t empty;  // what the group adds to the total of the empty hold
};

// `flushes`: the flush count of each set of two or more of the pattern's cards,
// 0 for smaller sets. Each set within the group adds its flushes to the holds
// within it, with the sign of inclusion and exclusion over the group's cards
// the hold lacks: ExcludeDiscards over the group's own subsets.
template <unsigned Size>
GroupBest BestInGroup(const ShapeGroup& group, const std::array<int64_t, 32>& base,
                      const std::array<int64_t, 32>& flushes) {
  constexpr std::size_t kSubsets = std::size_t{1} << Size;
  std::array<int64_t, kSubsets> terms;
  for (std::size_t d = 0; d < kSubsets; ++d) terms[d] = flushes[group.whole[d]];
  ExcludeDiscards(terms);
  std::array<int64_t, kSubsets> values;
  int64_t highest = -1;
  for (std::size_t d = 1; d < kSubsets; ++d) {
    const unsigned hold = group.whole[d];
    // d has as many cards as the hold, so the scale is that of d.
    values[d] = (base[hold] + terms[d]) * kScaleOfMask[d];
    highest = std::max(highest, values[d]);
  }
  GroupBest best{highest, 0, 0, terms[0]};
  for (std::size_t d = 1; d < kSubsets; ++d) {
    if (values[d] == highest) {
      best.mask = group.whole[d];
      ++best.holds;
    }
  }
  return best;
}

GroupBest BestInGroup(const ShapeGroup& group, const std::array<int64_t, 32>& base,
                      const std::array<int64_t, 32>& flushes) {
  switch (group.size) {
    case 2:
      return BestInGroup<2>(group, base, flushes);
    case 3:
      return BestInGroup<3>(group, base, flushes);
    case 4:
      return BestInGroup<4>(group, base, flushes);
    default:
      return BestInGroup<5>(group, base, flushes);
  }
}

// The classes of one rank pattern. What the ranks decide of each hold is
// worked out once; each group of cards that some class has in one suit adds
// its flush terms to the holds within it, also once for the pattern; so each
// class only compares the best of the holds outside its groups, of those
// within each group and the empty hold.
void AddPattern(const HoldTables& tables, const PatternShapes& all, std::size_t p,
                PartialSums& sums) {
  const RankPattern& pattern = all.patterns[p];
  const RankShape& shape = all.ShapeOfPattern(p);
  const SupersetTable& payout = tables.payout;
  std::array<int64_t, 32> base;
  for (unsigned m = 0; m < 32; ++m) base[m] = payout.by_multiset[pattern.multiset[m]];
  // The flush terms of the empty set and of single cards are there in every class.
  base[0] += 4 * payout.by_ranks[0];
  for (unsigned m = 1; m < 32; m <<= 1) base[m] += payout.by_ranks[pattern.rank_mask[m]];
  ExcludeDiscards(base);

  // The holds best first, as far as the classes ask: each class looks at the
  // holds outside its groups only as long as they reach the best of those
  // within. A key is the value times 32 plus the hold; holds of equal value
  // count as a tie whatever their order here.
  std::array<uint64_t, 32> ranked;
  for (unsigned m = 0; m < 32; ++m)
    ranked[m] = static_cast<uint64_t>(base[m] * kScaleOfMask[m]) << 5 | m;
  unsigned ranked_count = 0;
  auto ranked_at = [&](unsigned k) {
    for (; ranked_count <= k; ++ranked_count) {
      unsigned top = ranked_count;
      for (unsigned j = ranked_count + 1; j < 32; ++j) top = ranked[j] > ranked[top] ? j : top;
      std::swap(ranked[ranked_count], ranked[top]);
    }
    return ranked[k];
  };

  std::array<int64_t, 32> flushes;
  for (unsigned m = 0; m < 32; ++m)
    flushes[m] = kSubsetSize[m] >= 2 ? payout.by_ranks[pattern.rank_mask[m]] : 0;
  std::array<GroupBest, 32> group_best;
  for (std::size_t g = 0; g < shape.groups.size(); ++g)
    group_best[g] = BestInGroup(shape.groups[g], base, flushes);

  // What the pattern's classes add to the sums, gathered for the pattern:
  // how often each hold is chosen (times its scale), how often the flushes of
  // each suited set of two or more cards are used, and the payouts (at most
  // 4^5 deals of a value below 2^37: well within 64 bits).
  std::array<int64_t, 32> times_of_hold;
  std::array<int64_t, 32> flush_use;
  uint32_t chosen = 0;   // the holds with times
  uint32_t flushed = 0;  // the sets with flush uses
  int64_t payout_sum = 0;
  for (const ShapeClass& c : shape.classes) {
    HoldPick best{0, -1};
    int holds = 0;  // the number of holds of best value
    auto consider = [&](unsigned mask, int64_t value, int count) {
      if (value > best.scaled_value) {
        best = {mask, value};
        holds = count;
      } else if (value == best.scaled_value) {
        holds += count;
      }
    };
    int64_t empty_total = base[0];
    for (const uint8_t g : c.group) {
      if (g == kNoGroup) continue;
      consider(group_best[g].mask, group_best[g].value, group_best[g].holds);
      empty_total += group_best[g].empty;
    }
    consider(0, empty_total * kScaleOfMask[0], 1);
    for (unsigned k = 0; k < 32; ++k) {
      const uint64_t key = ranked_at(k);
      const auto value = static_cast<int64_t>(key >> 5);
      if (value < best.scaled_value) break;
      const auto hold = static_cast<unsigned>(key & 31);
      if (((c.within >> hold) & 1) == 0) consider(hold, value, 1);
    }
    if (holds > 1) {
      // A tie: the ranking's order among the holds of that value decides.
      const SuitClass suit_class{static_cast<uint16_t>(p), c.deals, c.cards};
      std::array<int64_t, 32> totals = base;
      AddFlushTerms(payout, pattern, suit_class, totals);
      best = SettleTie(tables, KeysOfClass(pattern, suit_class), totals, best);
    }
    const int64_t times = c.deals * kScaleOfMask[best.mask];
    payout_sum += best.scaled_value * c.deals;
    if (((chosen >> best.mask) & 1) == 0) {
      chosen |= 1u << best.mask;
      times_of_hold[best.mask] = 0;
    }
    times_of_hold[best.mask] += times;
    if (((c.within >> best.mask) & 1) == 0) continue;
    // The flushes of the sets of two or more cards of one suit that contain the hold.
    for (const unsigned group : c.cards) {
      if (group == 0 || (best.mask & ~group) != 0) continue;
      const unsigned others = group & ~best.mask;
      for (unsigned more = others;; more = (more - 1) & others) {
        const unsigned suited = best.mask | more;
        if (kSubsetSize[suited] >= 2) {
          if (((flushed >> suited) & 1) == 0) {
            flushed |= 1u << suited;
            flush_use[suited] = 0;
          }
          flush_use[suited] += (kSubsetSize[more] & 1) ? -times : times;
        }
        if (more == 0) break;
      }
    }
  }
  sums.payout_sum += payout_sum;
  for (; chosen != 0; chosen &= chosen - 1) {
    const auto m = static_cast<unsigned>(std::countr_zero(chosen));
    sums.use.AddRanks(pattern, m, times_of_hold[m]);
  }
  for (; flushed != 0; flushed &= flushed - 1) {
    const auto m = static_cast<unsigned>(std::countr_zero(flushed));
    sums.use.uses.by_ranks[pattern.rank_mask[m]] += flush_use[m];
  }
}

}  // namespace

TableAnalysis AnalyzeTable(const HoldTables& tables, int threads) {
  const PatternShapes& all = ThePatternShapes();
  if (threads <= 0) threads = DefaultThreads();
  // Each thread makes its own sums when it takes its first run, so that their
  // memory is cleared (and mapped) on the threads, side by side.
  std::vector<std::unique_ptr<PartialSums>> partial(static_cast<std::size_t>(threads));
  ForEachRunInParallel(all.Count(), 64, threads,
                       [&](std::size_t begin, std::size_t end, int thread) {
                         auto& sums = partial[static_cast<std::size_t>(thread)];
                         if (!sums) sums = std::make_unique<PartialSums>();
                         for (std::size_t p = begin; p < end; ++p)
                           AddPattern(tables, all, p, *sums);
                       });
  std::erase(partial, nullptr);  // threads that found no run left
  for (std::size_t t = 1; t < partial.size(); ++t) {
    partial[0]->payout_sum += partial[t]->payout_sum;
    partial[0]->use.AddAll(partial[t]->use);
  }
  const Int128 payout_sum = partial[0]->payout_sum;
  const EntryUse& use = partial[0]->use;

  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  TableAnalysis analysis;
  analysis.expected_return = Fraction(payout_sum, whole);
  Int128 squared_sum = 0;
  const std::array<Int128, kClassCount> class_totals = use.ClassTotals(tables.table.pairs);
  for (int k = 1; k <= kClassCount; ++k) {
    const Int128 count_of_class = class_totals[k - 1];
    analysis.class_probability[k - 1] = Fraction(count_of_class, whole);
    const Int128 pay = tables.table.PayoutOf(k);
    squared_sum += count_of_class * pay * pay;
  }
  // Var = E[X^2] - E[X]^2 = (squared_sum * whole - payout_sum^2) / whole^2.
  analysis.variance = Fraction(squared_sum * whole - payout_sum * payout_sum, whole * whole);
  return analysis;
}

std::vector<TableAnalysis> AnalyzeTables(const std::vector<PayTable>& tables, int threads) {
  if (threads <= 0) threads = DefaultThreads();
  std::vector<TableAnalysis> analyses(tables.size());
  if (tables.empty()) return analyses;
  // Fewer tables than threads: the rest share out each table's patterns.
  const int workers = static_cast<int>(std::min<std::size_t>(tables.size(), threads));
  const int per_table = std::max(1, threads / workers);
  HoldTables first = BuildHoldTables(tables.front());
  if (tables.size() > 1) KeepClassCounts(first);  // shared by the copies
  std::vector<HoldTables> own(static_cast<std::size_t>(workers), first);
  ForEachRunInParallel(tables.size(), 1, workers, [&](std::size_t begin, std::size_t, int worker) {
    HoldTables& hold_tables = own[static_cast<std::size_t>(worker)];
    const PayTable& table = tables[begin];
    if (table.pairs != hold_tables.table.pairs) {
      hold_tables = BuildHoldTables(table);
    } else if (table.multiples != hold_tables.table.multiples) {
      ReweighHoldTables(hold_tables, table.multiples);
    }
    analyses[begin] = AnalyzeTable(hold_tables, per_table);
  });
  return analyses;
}

}  // namespace dealwise
