// The suit classes of the deals grouped by their ranks (listed by the shapes
// of their rank patterns, pattern_shapes.h).
//
// Most of what a hold of a deal is worth depends only on the ranks of the five
// cards: the 134,459 suit classes share 6,175 rank patterns. Only the sets of
// two or more cards that lie in one suit add a flush term of their own, and a
// deal has at most two such groups of cards. So the values of the 32 holds are
// worked out once per pattern and corrected per class for its suited groups.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/card.h"
#include "odds/pattern_shapes.h"
#include "odds/subset_keys.h"
#include "odds/superset_tables.h"

namespace dealwise {

// One suit class of a pattern: its cards are the pattern's ranks in the same
// order, and the cards of each group (bits over that order) share a suit,
// every other card being alone in its suit.
struct SuitClass {
  uint16_t pattern;
  uint8_t deals;                 // the deals the class stands for
  std::array<uint8_t, 2> group;  // two or more cards of one suit each; 0 when there is none
};

// What flush_suits of SubsetKeys says of subset m of a deal of this class.
inline int FlushSuitsOf(const SuitClass& c, unsigned m) {
  if (m == 0) return 4;
  if (kSubsetSize[m] == 1) return 1;
  return (m & ~c.group[0]) == 0 || (m & ~c.group[1]) == 0 ? 1 : 0;
}

SubsetKeys KeysOfClass(const RankPattern& pattern, const SuitClass& c);
FiveCards CardsOfClass(const RankPattern& pattern, const SuitClass& c);

// The totals of the draws of each hold, as ExcludeDiscards leaves them, of
// every deal of one pattern: the part the ranks decide once, and per class
// the flush terms of its suited groups.
class PatternTotals {
 public:
  PatternTotals(const SupersetTable& table, const RankPattern& pattern);

  void TotalsOf(const SuitClass& c, std::array<int64_t, 32>& totals) const;
  // The part the ranks decide, the same for every class of the pattern.
  const std::array<int64_t, 32>& Base() const { return base_; }
  // Adds the class's own flush terms, which change only holds within its groups.
  void AddFlushTerms(const SuitClass& c, std::array<int64_t, 32>& totals) const;

 private:
  const SupersetTable& table_;
  const RankPattern& pattern_;
  std::array<int64_t, 32> base_;
};

// Adds the flush terms of a class's suited groups to the totals of its holds.
void AddFlushTerms(const SupersetTable& table, const RankPattern& pattern, const SuitClass& c,
                   std::array<int64_t, 32>& totals);

}  // namespace dealwise
