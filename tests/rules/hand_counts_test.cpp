// Every one of the 2,598,960 five-card hands, counted class by class against
// counts worked out by combinatorics.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/hand_evaluator.h"

namespace dealwise {
namespace {

constexpr int64_t Choose(int64_t n, int64_t k) {
  int64_t result = 1;
  for (int64_t i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

constexpr int64_t Power(int64_t base, int exponent) {
  int64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

// Hands per class 1..10 when qualifying_ranks ranks make a paying pair.
std::array<int64_t, 11> ExpectedCounts(int64_t qualifying_ranks) {
  // Five ranks in sequence: the lowest card can be ace (ace low) up to ten
  // (ace high), so there are ten rank sets; one of them is ten to ace.
  const int64_t straight_rank_sets = 13 - 5 + 2;
  const int64_t suit_patterns = Power(4, 5);            // suits of five distinct ranks
  const int64_t unsuited_patterns = suit_patterns - 4;  // ... not all of one suit
  const int64_t other_rank_sets = Choose(13, 5) - straight_rank_sets;
  const int64_t pairs_of_one_rank = Choose(4, 2) * Choose(12, 3) * Power(4, 3);

  std::array<int64_t, 11> count{};
  count[10] = 1 * 4;
  count[9] = (straight_rank_sets - 1) * 4;
  count[8] = 13 * Choose(4, 4) * 12 * Choose(4, 1);
  count[7] = 13 * Choose(4, 3) * 12 * Choose(4, 2);
  count[6] = other_rank_sets * 4;
  count[5] = straight_rank_sets * unsuited_patterns;
  count[4] = 13 * Choose(4, 3) * Choose(12, 2) * Power(4, 2);
  count[3] = Choose(13, 2) * Power(Choose(4, 2), 2) * 11 * 4;
  count[2] = qualifying_ranks * pairs_of_one_rank;
  count[1] = other_rank_sets * unsuited_patterns + (13 - qualifying_ranks) * pairs_of_one_rank;
  return count;
}

// Where the five cards go in DealOrder: card number 1..5, 0 an empty entry,
// 6 a code past the hand that must not be read. Rotating the layouts over the
// hands checks the order and the zeros at no extra cost.
constexpr std::array<std::array<int, 11>, 4> kLayouts = {{
    {1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6},
    {0, 5, 0, 4, 3, 0, 2, 1, 6, 6, 6},
    {3, 0, 0, 1, 0, 5, 4, 2, 6, 0, 6},
    {0, 0, 0, 0, 0, 2, 4, 1, 3, 5, 6},
}};

struct CountCase {
  const char* low_pair;
  int64_t qualifying_ranks;  // ace, then king down to ten or to jack
  friend void PrintTo(const CountCase& c, std::ostream* out) { *out << c.low_pair; }
};

class AllHandsTest : public testing::TestWithParam<CountCase> {};

TEST_P(AllHandsTest, EveryClassHasItsCount) {
  const std::array<int64_t, 11> expected = ExpectedCounts(GetParam().qualifying_ranks);
  int64_t expected_total = 0;
  for (int k = 1; k <= 10; ++k) expected_total += expected[k];
  ASSERT_EQ(expected_total, Choose(52, 5)) << "the worked-out counts must cover every hand";

  LowPairName = GetParam().low_pair;
  std::array<int64_t, 11> count{};
  int64_t hands = 0;
  bool deal_kept = true;
  std::array<CardCode, 7> c{};  // c[0] an empty entry, c[1..5] the hand, c[6] the unread code
  for (c[1] = 1; c[1] <= 48; ++c[1]) {
    for (c[2] = c[1] + 1; c[2] <= 49; ++c[2]) {
      for (c[3] = c[2] + 1; c[3] <= 50; ++c[3]) {
        for (c[4] = c[3] + 1; c[4] <= 51; ++c[4]) {
          for (c[5] = c[4] + 1; c[5] <= 52; ++c[5]) {
            c[6] = c[1];
            const auto& layout = kLayouts[hands % kLayouts.size()];
            for (int i = 1; i <= 11; ++i) DealOrder[i] = c[layout[i - 1]];
            EvaluateHand();
            for (int i = 1; i <= 11; ++i) deal_kept = deal_kept && DealOrder[i] == c[layout[i - 1]];
            ASSERT_TRUE(HandClass >= 1 && HandClass <= 10) << HandClass;
            ++count[HandClass];
            ++hands;
          }
        }
      }
    }
  }
  EXPECT_EQ(hands, Choose(52, 5));
  EXPECT_TRUE(deal_kept);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(count[k], expected[k]) << "class " << k;
}

INSTANTIATE_TEST_SUITE_P(BothSettings, AllHandsTest,
                         testing::Values(CountCase{"Jacks", 4}, CountCase{"Tens", 5}),
                         [](const auto& param_info) {
                           return std::string(param_info.param.low_pair);
                         });

}  // namespace
}  // namespace dealwise
