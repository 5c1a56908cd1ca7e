#include "odds/rank_patterns.h"

namespace dealwise {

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
