// The rank patterns of five cards, and the suit classes of each by its shape.
//
// The 2,598,960 deals share 6,175 rank patterns (five ranks, at most four of
// one). Which cards of a deal share a suit depends only on which cards of its
// pattern share a rank, its shape: so the 134,459 suit classes are listed once
// for each of the 15 shapes, as sets of cards (bits over the pattern's ranks in
// ascending order) with the deals each stands for. Bit i of a shape is set when
// cards i and i + 1 have the same rank.
//
// The patterns are also the final hands of the counting tables: every final
// hand that is not a flush has one of these patterns, and every flush has five
// distinct ranks (shape 0).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/hand_class.h"
#include "odds/subset_keys.h"

namespace dealwise {

// Five ranks in ascending order, with the keys of its 32 subsets.
struct RankPattern {
  std::array<uint8_t, 5> ranks;
  std::array<uint16_t, 32> multiset;  // RankMultisetIndex of the subset's ranks
  std::array<uint16_t, 32> rank_mask;
};

RankPattern PatternOfRanks(const std::array<uint8_t, 5>& ascending_ranks);

// Bit h set: hold h lies within `cards`.
inline constexpr std::array<uint32_t, 32> kHoldsWithin = [] {
  std::array<uint32_t, 32> within{};
  for (unsigned cards = 0; cards < 32; ++cards) {
    for (unsigned h = 0; h < 32; ++h) {
      if ((h & ~cards) == 0) within[cards] |= 1u << h;
    }
  }
  return within;
}();

inline constexpr int kShapes = 16;  // all five of one rank (15) does not occur
inline constexpr uint8_t kNoGroup = UINT8_MAX;

// Two or more cards of one suit in some class of the shape.
struct ShapeGroup {
  uint8_t cards;                  // bits over the pattern's order
  uint8_t size;                   // the number of cards
  std::array<uint8_t, 32> whole;  // subset d of the group's own cards, as bits over the pattern
};

struct ShapeClass {
  uint32_t within;               // bit h: hold h lies within one of the groups
  uint8_t deals;                 // the deals the class stands for
  std::array<uint8_t, 2> group;  // indices into the shape's groups, kNoGroup when there is none
  std::array<uint8_t, 2> cards;  // the groups' cards, 0 when there is none
};

// A held set of a pattern's cards, each multiset of ranks once (it takes the
// first cards of each run of equal ranks), and the number of ways to grow it
// into the pattern's ranks: C(4 - s, f - s) for a rank of which it holds s of
// the pattern's f, multiplied over the ranks.
struct HeldRanks {
  uint8_t subset;
  uint16_t ways;
};

struct RankShape {
  std::vector<ShapeGroup> groups;
  std::vector<ShapeClass> classes;
  std::vector<HeldRanks> held;
};

struct PatternShapes {
  std::vector<RankPattern> patterns;  // in ascending order of their ranks
  std::vector<uint8_t> shape;         // of each pattern
  // The class of five cards of the pattern not all of one suit, by pair rule
  // (Jacks, Tens).
  std::vector<std::array<uint8_t, 2>> unsuited_class;
  std::array<RankShape, kShapes> shapes;

  std::size_t Count() const { return patterns.size(); }
  const RankShape& ShapeOfPattern(std::size_t p) const { return shapes[shape[p]]; }
  int UnsuitedClassOf(std::size_t p, PairRule rule) const {
    return unsuited_class[p][rule == PairRule::Tens ? 1 : 0];
  }
};

int ShapeOf(const std::array<uint8_t, 5>& ascending_ranks);
PatternShapes BuildPatternShapes();
// Built once for the whole program, on first use (safe from several threads).
const PatternShapes& ThePatternShapes();

// Every term of the counting tables (superset_tables.h), by the rank pattern of
// the final hands: multiset(hand class, multiset index, ways) for the hands of
// each pattern that contain each multiset of ranks held in it, each counted as
// if it were not a flush; then, for every five distinct ranks and every set of
// them (rank mask), flush(suited class, unsuited class, rank mask): the hand of
// those ranks in the set's suit moves from its unsuited class to its suited one.
template <typename Multiset, typename Flush>
void ForEachTableTerm(PairRule rule, Multiset&& multiset, Flush&& flush) {
  const PatternShapes& all = ThePatternShapes();
  for (std::size_t p = 0; p < all.Count(); ++p) {
    const RankPattern& pattern = all.patterns[p];
    const int unsuited = all.UnsuitedClassOf(p, rule);
    for (const HeldRanks& held : all.ShapeOfPattern(p).held)
      multiset(unsuited, pattern.multiset[held.subset], held.ways);
    if (all.shape[p] != 0) continue;
    const int suited = SuitedClass(pattern.rank_mask[31]);
    for (unsigned m = 0; m < 32; ++m) flush(suited, unsuited, pattern.rank_mask[m]);
  }
}

}  // namespace dealwise
