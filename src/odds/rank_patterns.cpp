#include "odds/rank_patterns.h"

#include "odds/deal_classes.h"
#include "odds/hand_class.h"
#include "odds/parallel_runs.h"

namespace dealwise {

RankPatterns BuildRankPatterns(int threads) {
  // The classes of each first suit's mask, found on several threads, then
  // taken in the order of a single ForEachDealClass.
  struct Found {
    std::array<uint8_t, 5> ranks;
    uint16_t multiset;  // RankMultisetIndex of the ranks
    SuitClass c;
  };
  const std::vector<uint16_t>& firsts = FirstSuitMasks();
  std::vector<std::vector<Found>> found_of(firsts.size());
  ForEachRunInParallel(firsts.size(), 16, threads, [&](std::size_t begin, std::size_t end, int) {
    for (std::size_t f = begin; f < end; ++f) {
      ForEachDealClassWithFirst(firsts[f], [&](const FiveCards& by_rank, int deals) {
        Found found{{}, 0, {0, static_cast<uint8_t>(deals), {0, 0}}};
        std::array<unsigned, 4> of_suit{};
        std::array<int, 5> ranks{};
        for (std::size_t i = 0; i < 5; ++i) {
          ranks[i] = by_rank[i].rank;
          found.ranks[i] = static_cast<uint8_t>(by_rank[i].rank);
          of_suit[static_cast<std::size_t>(by_rank[i].suit)] |= 1u << i;
        }
        found.multiset = static_cast<uint16_t>(RankMultisetIndex(ranks));
        std::size_t groups = 0;
        for (const unsigned cards : of_suit) {
          if (kSubsetSize[cards] >= 2) found.c.group[groups++] = static_cast<uint8_t>(cards);
        }
        found_of[f].push_back(found);
      });
    }
  });

  // Patterns numbered as first seen; each pattern's classes in the order seen.
  RankPatterns all;
  std::vector<int> pattern_of(kRankMultisets, -1);
  std::vector<uint32_t> per_pattern;
  std::size_t classes = 0;
  for (std::vector<Found>& found : found_of) {
    for (Found& f : found) {
      int& id = pattern_of[f.multiset];
      if (id < 0) {
        id = static_cast<int>(all.patterns.size());
        all.patterns.push_back(RankPattern{f.ranks, {}, {}});
        per_pattern.push_back(0);
      }
      f.c.pattern = static_cast<uint16_t>(id);
      ++per_pattern[static_cast<std::size_t>(id)];
      ++classes;
    }
  }
  ForEachRunInParallel(all.patterns.size(), 256, threads,
                       [&](std::size_t begin, std::size_t end, int) {
                         for (std::size_t p = begin; p < end; ++p) {
                           all.patterns[p] = PatternOfRanks(all.patterns[p].ranks);
                         }
                       });
  all.first.assign(all.patterns.size() + 1, 0);
  for (std::size_t p = 0; p < per_pattern.size(); ++p)
    all.first[p + 1] = all.first[p] + per_pattern[p];
  std::vector<uint32_t> next(all.first.begin(), all.first.end() - 1);
  all.classes.resize(classes);
  for (const std::vector<Found>& found : found_of) {
    for (const Found& f : found) all.classes[next[f.c.pattern]++] = f.c;
  }
  return all;
}

const RankPatterns& TheRankPatterns() {
  static const RankPatterns patterns = BuildRankPatterns(DefaultThreads());
  return patterns;
}

SubsetKeys KeysOfClass(const RankPattern& pattern, const SuitClass& c) {
  SubsetKeys keys;
  keys.multiset = pattern.multiset;
  keys.ranks = pattern.rank_mask;
  for (unsigned m = 0; m < 32; ++m) keys.flush_suits[m] = static_cast<uint8_t>(FlushSuitsOf(c, m));
  return keys;
}

FiveCards CardsOfClass(const RankPattern& pattern, const SuitClass& c) {
  FiveCards cards;
  int lone_suit = c.group[1] != 0 ? 2 : c.group[0] != 0 ? 1 : 0;
  for (unsigned i = 0; i < 5; ++i) {
    const int suit = (c.group[0] >> i) & 1 ? 0 : (c.group[1] >> i) & 1 ? 1 : lone_suit++;
    cards[i] = Card{pattern.ranks[i], suit};
  }
  return cards;
}

PatternTotals::PatternTotals(const SupersetTable& table, const RankPattern& pattern)
    : table_(table), pattern_(pattern) {
  // The flush terms of the empty set and of single cards are there in every class.
  for (unsigned m = 0; m < 32; ++m) {
    const int64_t flush = m == 0 ? 4 : kSubsetSize[m] == 1 ? 1 : 0;
    base_[m] =
        table.by_multiset[pattern.multiset[m]] + flush * table.by_ranks[pattern.rank_mask[m]];
  }
  ExcludeDiscards(base_);
}

void PatternTotals::TotalsOf(const SuitClass& c, std::array<int64_t, 32>& totals) const {
  totals = base_;
  AddFlushTerms(c, totals);
}

namespace {

// For each set of cards of one suit, the terms its flushes add to the holds
// within it: each set of two or more of its cards adds its flushes to the draws
// of every hold within that set, with the sign of inclusion and exclusion. A
// term is the set (bits 0-4), minus (bit 5) and the hold (bits 6-10).
struct FlushTerms {
  std::array<uint16_t, 832> terms{};
  std::array<uint16_t, 33> first{};  // terms of group g: first[g] .. first[g + 1] - 1

  constexpr FlushTerms() {
    unsigned n = 0;
    for (unsigned group = 0; group < 32; ++group) {
      first[group] = static_cast<uint16_t>(n);
      for (unsigned suited = 0; suited < 32; ++suited) {
        if ((suited & ~group) != 0 || kSubsetSize[suited] < 2) continue;
        for (unsigned hold = 0; hold < 32; ++hold) {
          if ((hold & ~suited) != 0) continue;
          const unsigned minus = kSubsetSize[suited ^ hold] & 1;
          terms[n++] = static_cast<uint16_t>(suited | minus << 5 | hold << 6);
        }
      }
    }
    first[32] = static_cast<uint16_t>(n);
  }
};

constexpr FlushTerms kFlushTerms;
static_assert(kFlushTerms.first[32] == kFlushTerms.terms.size());

}  // namespace

void PatternTotals::AddFlushTerms(const SuitClass& c, std::array<int64_t, 32>& totals) const {
  dealwise::AddFlushTerms(table_, pattern_, c, totals);
}

void AddFlushTerms(const SupersetTable& table, const RankPattern& pattern, const SuitClass& c,
                   std::array<int64_t, 32>& totals) {
  for (const unsigned group : c.group) {
    // The flushes of each set, with either sign.
    std::array<int64_t, 64> flushes;
    for (unsigned suited = group; suited != 0; suited = (suited - 1) & group) {
      const int64_t count = table.by_ranks[pattern.rank_mask[suited]];
      flushes[suited] = count;
      flushes[suited | 32] = -count;
    }
    for (unsigned t = kFlushTerms.first[group]; t < kFlushTerms.first[group + 1]; ++t) {
      const unsigned term = kFlushTerms.terms[t];
      totals[term >> 6] += flushes[term & 63];
    }
  }
}

}  // namespace dealwise
