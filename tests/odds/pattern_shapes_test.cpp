// The suit classes listed by shape, against the deal classes of every pattern.
#include "odds/pattern_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "odds/deal_classes.h"
#include "odds/hold_tables.h"

namespace dealwise {
namespace {

// A class as the analysis sees it: its suited groups (bits over the cards in
// rank order, the larger first) and its deals.
using ClassOfPattern = std::tuple<unsigned, unsigned, int>;

ClassOfPattern ClassOf(unsigned a, unsigned b, int deals) {
  return {std::max(a, b), std::min(a, b), deals};
}

TEST(PatternShapes, ListTheClassesOfEveryPatternWithTheirGroupsAndDeals) {
  // Every class of ForEachDealClass, by the ranks of its pattern.
  std::map<std::array<uint8_t, 5>, std::vector<ClassOfPattern>> expected;
  ForEachDealClass([&](const FiveCards& by_rank, int deals) {
    std::array<uint8_t, 5> ranks{};
    std::array<unsigned, 4> of_suit{};
    for (std::size_t i = 0; i < 5; ++i) {
      ranks[i] = static_cast<uint8_t>(by_rank[i].rank);
      of_suit[static_cast<std::size_t>(by_rank[i].suit)] |= 1u << i;
    }
    std::vector<unsigned> groups;
    for (const unsigned cards : of_suit) {
      if (kSubsetSize[cards] >= 2) groups.push_back(cards);
    }
    groups.resize(2, 0);
    expected[ranks].push_back(ClassOf(groups[0], groups[1], deals));
  });

  const PatternShapes& all = ThePatternShapes();
  ASSERT_EQ(all.Count(), 6175u);
  ASSERT_EQ(expected.size(), all.Count());
  int64_t deals = 0;
  std::size_t classes = 0;
  for (std::size_t p = 0; p < all.Count(); ++p) {
    EXPECT_EQ(all.shape[p], ShapeOf(all.patterns[p].ranks));
    const RankShape& shape = all.ShapeOfPattern(p);
    std::vector<ClassOfPattern> listed;
    for (const ShapeClass& c : shape.classes) {
      std::array<unsigned, 2> cards{0, 0};
      uint32_t within = 0;
      for (std::size_t i = 0; i < 2; ++i) {
        if (c.group[i] == kNoGroup) continue;
        cards[i] = shape.groups[c.group[i]].cards;
        EXPECT_EQ(cards[i], c.cards[i]);
        within |= kHoldsWithin[cards[i]];
      }
      EXPECT_EQ(c.within, within) << "pattern " << p;
      listed.push_back(ClassOf(cards[0], cards[1], c.deals));
      deals += c.deals;
    }
    classes += listed.size();
    std::vector<ClassOfPattern> wanted = expected[all.patterns[p].ranks];
    std::sort(listed.begin(), listed.end());
    std::sort(wanted.begin(), wanted.end());
    ASSERT_EQ(listed, wanted) << "pattern " << p;
  }
  EXPECT_EQ(classes, 134459u);
  EXPECT_EQ(deals, kDeals);
}

// Each group lists its own subsets in the order of its cards.
TEST(PatternShapes, GroupsListTheirSubsets) {
  for (const RankShape& shape : ThePatternShapes().shapes) {
    for (const ShapeGroup& group : shape.groups) {
      EXPECT_EQ(group.size, kSubsetSize[group.cards]);
      EXPECT_GE(group.size, 2);
      std::vector<unsigned> subsets;
      for (unsigned d = 0; d < (1u << group.size); ++d) {
        EXPECT_EQ(group.whole[d] & ~group.cards, 0u);
        EXPECT_EQ(kSubsetSize[group.whole[d]], kSubsetSize[d]);
        subsets.push_back(group.whole[d]);
      }
      std::sort(subsets.begin(), subsets.end());
      EXPECT_EQ(std::unique(subsets.begin(), subsets.end()), subsets.end());
    }
  }
}

// The keys of a pattern's subsets are those of its cards taken one by one, and
// its class is that of its rank counts.
TEST(PatternShapes, KeysAndClassOfEveryPatternAreThoseOfItsCards) {
  const PatternShapes& all = ThePatternShapes();
  for (std::size_t p = 0; p < all.Count(); ++p) {
    const RankPattern& pattern = all.patterns[p];
    FiveCards cards;
    RankCounts counts{};
    for (std::size_t i = 0; i < 5; ++i) {
      cards[i] = Card{pattern.ranks[i], static_cast<int>(i % 4)};
      ++counts[pattern.ranks[i] - 1u];
    }
    const SubsetKeys keys = KeysOfSubsets(cards);
    ASSERT_EQ(pattern.multiset, keys.multiset);
    ASSERT_EQ(pattern.rank_mask, keys.ranks);
    const RankPattern alone = PatternOfRanks(pattern.ranks);
    ASSERT_EQ(alone.multiset, keys.multiset);
    ASSERT_EQ(alone.rank_mask, keys.ranks);
    for (const PairRule rule : {PairRule::Jacks, PairRule::Tens})
      ASSERT_EQ(all.UnsuitedClassOf(p, rule), UnsuitedClass(counts, rule)) << "pattern " << p;
  }
}

}  // namespace
}  // namespace dealwise
