// The deals as a strategy chart sees them.
//
// A chart plays a deal by the first of its lines that fits one of the deal's
// holds, so two deals that have the same kinds of hold are played by the same
// line whatever the order. The 134,459 suit classes therefore fall into a few
// thousand sets of kinds, and the chart's return under any order is a sum over
// those sets of what each set's deals get from the line that plays them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/hold_patterns.h"
#include "odds/hold_tables.h"
#include "odds/rank_patterns.h"

namespace dealwise {

using Kind = uint16_t;
inline constexpr Kind kNoKind = UINT16_MAX;

// The kind of each of the 32 holds of every class of one rank pattern: the
// kind of a hold depends on its ranks, on whether it lies in one suit, and
// then on whether another dealt card of that suit is thrown away.
struct PatternKinds {
  std::array<std::array<Kind, 32>, 3> of;  // [not / in one suit / with a flush penalty][hold]

  // Kinds by their number in `number_of` (HoldPatterns' id to it); kNoKind there is no kind.
  PatternKinds(const HoldPatterns& patterns, const RankPattern& pattern,
               const std::vector<Kind>& number_of);
  Kind KindOf(const SuitClass& c, unsigned hold) const {
    if (hold == 0) return of[0][0];
    for (const unsigned group : c.group) {
      if (group != 0 && (hold & ~group) == 0) return of[(group & ~hold) != 0 ? 2 : 1][hold];
    }
    return of[kSubsetSize[hold] == 1 ? 1 : 0][hold];
  }
  // KindOf of all 32 holds at once, from bit masks of the holds in each state.
  void KindsOf(const SuitClass& c, std::array<Kind, 32>& kinds) const {
    constexpr uint32_t kSingles = 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8 | 1u << 16;
    uint32_t within = 0, whole = 0;
    for (const unsigned group : c.group) {
      if (group == 0) continue;
      within |= kHoldsWithin[group];
      whole |= 1u << group;
    }
    const uint32_t penalty = within & ~whole & ~1u;
    const uint32_t suited = (within | kSingles) & ~1u;
    for (unsigned m = 0; m < 32; ++m) {
      const unsigned state = (penalty >> m & 1) != 0 ? 2 : (suited >> m & 1);
      kinds[m] = of[state][m];
    }
  }
};

// The kinds of the holds that best play keeps somewhere (the first of equal
// value, the empty hold first), their twins with or without a flush penalty,
// and "discard everything": every other kind is worth less than some other
// hold wherever it is dealt, so a chart needs no line for it.
std::vector<bool> KindsOfBestPlay(const HoldTables& tables, const HoldPatterns& patterns,
                                  int threads);

// The sets of active kinds that deals have, and what their deals get from each
// kind under one pay table, times kCommonDraws: the deals summed, each holding
// the cards of that kind worth most, or worth least; and with best play.
struct ChartDeals {
  // The active kinds numbered 0 .. kinds - 1, ascending with HoldPatterns' id.
  std::size_t kinds = 0;
  std::vector<Kind> id_of;      // HoldPatterns' id of each kind
  std::vector<uint32_t> first;  // the kinds of set s: first[s] .. first[s + 1] - 1
  std::vector<Kind> kind;       // ascending within each set
  std::vector<int64_t> deals;   // per set, of the 2,598,960
  std::vector<int64_t> best;    // per set
  std::vector<int64_t> value;   // per entry
  std::vector<int64_t> least;   // per entry

  std::size_t Sets() const { return first.size() - 1; }
  uint32_t Entries() const { return static_cast<uint32_t>(kind.size()); }
};

// The sets in a fixed order (by their kinds), whatever the threads did.
ChartDeals CollectChartDeals(const HoldTables& tables, const HoldPatterns& patterns,
                             const std::vector<bool>& active, int threads);

}  // namespace dealwise
