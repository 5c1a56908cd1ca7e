// The classes of deals under renaming the suits, against all 2,598,960 deals.
#include "odds/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "odds/hold_tables.h"

namespace dealwise {
namespace {

// Packs four rank masks of 13 bits each into 52 bits. Sorting them first drops the suit names, so
// deals that differ only by renaming suits share a key: masks {0, 3, 0, 28} and {28, 0, 3, 0} both
// become 28, 3, 0, 0.
uint64_t KeyOfMasks(std::array<unsigned, 4> masks) {
  std::sort(masks.begin(), masks.end(), std::greater<>());
  uint64_t key = 0;
  for (unsigned m : masks) key = key << 13 | m;
  return key;
}

TEST(DealClasses, EachDealBelongsToExactlyOneClassOfTheRightSize) {
  struct Class {
    uint64_t key;
    int deals;
  };
  std::vector<Class> classes;
  ForEachDealClass([&](const FiveCards& by_rank, int deals) {
    std::array<unsigned, 4> masks{};
    for (int i = 0; i < 5; ++i) {
      masks[by_rank[i].suit] |= RankBit(by_rank[i].rank);
      if (i > 0) {
        EXPECT_LE(by_rank[i - 1].rank, by_rank[i].rank) << "cards must come in rank order";
      }
    }
    classes.push_back({KeyOfMasks(masks), deals});
  });
  EXPECT_EQ(classes.size(), 134459u);

  // Every deal, reduced to its masks in descending order, and how many deals share it.
  std::vector<uint64_t> deal_keys;
  deal_keys.reserve(kDeals);
  // Ascending codes give each set of five cards once, and the upper bounds leave room for the
  // cards still to come.
  for (int a = 1; a <= 48; ++a)
    for (int b = a + 1; b <= 49; ++b)
      for (int c = b + 1; c <= 50; ++c)
        for (int d = c + 1; d <= 51; ++d)
          for (int e = d + 1; e <= 52; ++e) {
            std::array<unsigned, 4> masks{};
            for (int code : {a, b, c, d, e})
              masks[CardOfCode(code).suit] |= RankBit(CardOfCode(code).rank);
            deal_keys.push_back(KeyOfMasks(masks));
          }
  std::sort(deal_keys.begin(), deal_keys.end());
  std::vector<Class> expected;
  // Equal keys now lie side by side, so the length of a run is the size of its class. A flush in
  // given ranks has a run of 4, one deal for each suit.
  for (std::size_t i = 0; i < deal_keys.size();) {
    std::size_t j = i;
    while (j < deal_keys.size() && deal_keys[j] == deal_keys[i]) ++j;
    expected.push_back({deal_keys[i], static_cast<int>(j - i)});
    i = j;
  }

  std::sort(classes.begin(), classes.end(),
            [](const Class& x, const Class& y) { return x.key < y.key; });
  // Must stop the test on a mismatch, since the loop indexes both lists together. The expected
  // keys are distinct, so a class reported twice fails here or at a key below.
  ASSERT_EQ(classes.size(), expected.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    ASSERT_EQ(classes[i].key, expected[i].key) << "class " << i;
    ASSERT_EQ(classes[i].deals, expected[i].deals) << "class " << i;
  }
}

}  // namespace
}  // namespace dealwise
