#include "odds/pattern_shapes.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "odds/deal_classes.h"

namespace dealwise {

RankPattern PatternOfRanks(const std::array<uint8_t, 5>& ascending_ranks) {
  RankPattern pattern;
  pattern.ranks = ascending_ranks;
  RankKeysOfSubsets(ascending_ranks, pattern.multiset, pattern.rank_mask);
  return pattern;
}

int ShapeOf(const std::array<uint8_t, 5>& ascending_ranks) {
  int shape = 0;
  for (std::size_t i = 0; i + 1 < 5; ++i) {
    if (ascending_ranks[i] == ascending_ranks[i + 1]) shape |= 1 << i;
  }
  return shape;
}

namespace {

constexpr int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

uint8_t GroupIndex(RankShape& shape, unsigned cards) {
  for (std::size_t g = 0; g < shape.groups.size(); ++g) {
    if (shape.groups[g].cards == cards) return static_cast<uint8_t>(g);
  }
  ShapeGroup group{static_cast<uint8_t>(cards), kSubsetSize[cards], {}};
  for (unsigned d = 0; d < (1u << group.size); ++d) {
    unsigned whole = 0;
    unsigned bit = 0;
    for (unsigned i = 0; i < 5; ++i) {
      if ((cards >> i) & 1) whole |= ((d >> bit++) & 1) << i;
    }
    group.whole[d] = static_cast<uint8_t>(whole);
  }
  shape.groups.push_back(group);
  return static_cast<uint8_t>(shape.groups.size() - 1);
}

// The classes of a shape, from every way to give suits to the cards of one
// pattern of that shape, each class taken by its member of descending masks
// as ForEachDealClass takes it.
void AddClassesOfShape(int shape_bits, RankShape& shape) {
  std::array<int, 5> ranks{1, 1, 1, 1, 1};
  for (std::size_t i = 1; i < 5; ++i)
    ranks[i] = ranks[i - 1] + ((shape_bits >> (i - 1)) & 1 ? 0 : 1);
  std::vector<uint64_t> seen;  // the masks of each class found, as one number
  for (unsigned suits = 0; suits < 1024; ++suits) {
    // Renaming the suits gives the same class: each card takes a suit already
    // taken or the next one.
    std::array<unsigned, 4> masks{};
    bool distinct = true;
    unsigned next_suit = 0;
    for (std::size_t i = 0; i < 5; ++i) {
      const unsigned suit = (suits >> (2 * i)) & 3;
      distinct = distinct && suit <= next_suit && (masks[suit] & RankBit(ranks[i])) == 0;
      if (suit == next_suit) ++next_suit;
      masks[suit] |= RankBit(ranks[i]);
    }
    if (!distinct) continue;
    std::sort(masks.begin(), masks.end(), std::greater<>());
    const uint64_t key =
        uint64_t{masks[0]} << 48 | uint64_t{masks[1]} << 32 | uint64_t{masks[2]} << 16 | masks[3];
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    const FiveCards cards = CardsOfSuitMasks(masks);
    std::array<unsigned, 4> of_suit{};
    for (std::size_t i = 0; i < 5; ++i) of_suit[static_cast<std::size_t>(cards[i].suit)] |= 1u << i;
    ShapeClass c{0, static_cast<uint8_t>(DealsInClass(masks)), {kNoGroup, kNoGroup}, {0, 0}};
    std::size_t groups = 0;
    for (const unsigned of : of_suit) {
      if (kSubsetSize[of] < 2) continue;
      c.cards[groups] = static_cast<uint8_t>(of);
      c.group[groups++] = GroupIndex(shape, of);
    }
    c.within = kHoldsWithin[c.cards[0]] | kHoldsWithin[c.cards[1]];
    shape.classes.push_back(c);
  }
}

void AddHeldRanksOfShape(int shape_bits, RankShape& shape) {
  std::vector<unsigned> runs;  // the cards of each run of equal ranks
  for (unsigned i = 0; i < 5; ++i) {
    if (i == 0 || ((shape_bits >> (i - 1)) & 1) == 0) runs.push_back(0);
    runs.back() |= 1u << i;
  }
  for (unsigned m = 0; m < 32; ++m) {
    int ways = 1;
    for (const unsigned run : runs) {
      const unsigned taken = m & run;
      const unsigned first = run & (0u - run);  // the run's lowest card
      // The first s cards of the run are its lowest card times 2^s - 1.
      if (taken != first * ((1u << kSubsetSize[taken]) - 1)) ways = 0;
      ways *= Choose(4 - kSubsetSize[taken], kSubsetSize[run] - kSubsetSize[taken]);
    }
    if (ways != 0) shape.held.push_back({static_cast<uint8_t>(m), static_cast<uint16_t>(ways)});
  }
}

// The class of five cards of the pattern, not all of one suit: most shapes
// decide it alone; without a pair it is a straight or nothing, with one pair
// the pair's rank decides.
uint8_t UnsuitedClassOf(const RankPattern& pattern, int shape, PairRule rule) {
  if (shape == 0)
    return StraightOf(pattern.rank_mask[31]) == StraightKind::None ? kNoWin : kStraight;
  if ((shape & (shape - 1)) == 0) {
    const int rank =
        pattern.ranks[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(shape)))];
    return PairQualifies(rank, rule) ? kQualifyingPair : kNoWin;
  }
  // Two pair, three or four of a kind, a full house: the rule does not matter.
  static const std::array<uint8_t, kShapes> kOfShape = [] {
    std::array<uint8_t, kShapes> of_shape{};
    for (int bits = 0; bits + 1 < kShapes; ++bits) {
      RankCounts counts{};
      int rank = 1;
      for (int i = 0; i < 5; ++i) {
        if (i > 0 && ((bits >> (i - 1)) & 1) == 0) ++rank;
        ++counts[static_cast<std::size_t>(rank - 1)];
      }
      of_shape[static_cast<std::size_t>(bits)] =
          static_cast<uint8_t>(UnsuitedClass(counts, PairRule::Jacks));
    }
    return of_shape;
  }();
  return kOfShape[static_cast<std::size_t>(shape)];
}

}  // namespace

PatternShapes BuildPatternShapes() {
  PatternShapes all;
  for (int shape = 0; shape < kShapes; ++shape) {
    RankShape& of_shape = all.shapes[static_cast<std::size_t>(shape)];
    AddClassesOfShape(shape, of_shape);
    AddHeldRanksOfShape(shape, of_shape);
  }
  constexpr std::size_t kPatterns = 6175;
  all.patterns.reserve(kPatterns);
  all.shape.reserve(kPatterns);
  all.unsuited_class.reserve(kPatterns);
  // The keys of the subsets of the first cards are worked out once for all
  // the patterns that begin with those ranks.
  RankPattern pattern;
  std::array<uint8_t, 5>& r = pattern.ranks;
  auto add = [&](unsigned card) {
    AddSubsetsWithTopCard(card, r[card], pattern.multiset, pattern.rank_mask);
  };
  for (r[0] = 1; r[0] <= 13; ++r[0]) {
    add(0);
    for (r[1] = r[0]; r[1] <= 13; ++r[1]) {
      add(1);
      for (r[2] = r[1]; r[2] <= 13; ++r[2]) {
        add(2);
        for (r[3] = r[2]; r[3] <= 13; ++r[3]) {
          add(3);
          for (r[4] = r[3]; r[4] <= 13; ++r[4]) {
            if (r[0] == r[4]) continue;  // five of a rank
            add(4);
            all.patterns.push_back(pattern);
            const int shape = ShapeOf(r);
            all.shape.push_back(static_cast<uint8_t>(shape));
            all.unsuited_class.push_back({UnsuitedClassOf(pattern, shape, PairRule::Jacks),
                                          UnsuitedClassOf(pattern, shape, PairRule::Tens)});
          }
        }
      }
    }
  }
  return all;
}

const PatternShapes& ThePatternShapes() {
  static const PatternShapes shapes = BuildPatternShapes();
  return shapes;
}

}  // namespace dealwise
