/*
 * Checks how five card codes become a hand class. A test fills DealOrder and usually LowPairName,
 * calls EvaluateHand and reads HandClass, or sorts HandRanks directly. These are globals that
 * outlive a test, so whatever a result depends on is set before the call.
 */
#include "rules/hand_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "card_notation.h"
#include "rules/game_state.h"
#include "support/edge_hands.h"

namespace dealwise {
namespace {

using test::Card;
using test::Cards;
using test::SetDealOrder;

// The same hand as DealOrder may hold it: dealt in entries 1..5, or after a
// draw with zeros among the held cards and the rest in the reserve, followed
// by codes that must not be read.
std::vector<std::vector<CardCode>> Layouts(const std::vector<CardCode>& c) {
  // Repeating a card of the hand makes a wrong read visible: a sixth code taken in would add
  // another card of the first one's rank.
  const CardCode decoy = c[0];
  return {
      {c[0], c[1], c[2], c[3], c[4]},
      {c[4], c[3], c[2], c[1], c[0], decoy, decoy},
      {0, c[2], 0, c[0], 0, c[4], c[1], c[3], decoy, decoy, decoy},
      {0, 0, 0, 0, 0, c[3], c[4], c[0], c[1], c[2], decoy},
  };
}

class EvaluateHandTest : public testing::TestWithParam<test::EdgeHand> {};

TEST_P(EvaluateHandTest, ClassifiesInEitherSettingAndAnyLayout) {
  const std::vector<CardCode> hand = Cards(GetParam().cards);
  // Layouts indexes c[0] to c[4] without checking, so a hand of any other size has to stop here.
  ASSERT_EQ(hand.size(), 5u);
  for (const char* low_pair : {"Jacks", "Tens"}) {
    LowPairName = low_pair;
    const int16_t expected = LowPairName == "Tens" ? GetParam().with_tens : GetParam().with_jacks;
    for (const auto& layout : Layouts(hand)) {
      SetDealOrder(layout);
      const OneBasedArray<CardCode, 11> before = DealOrder;
      // Clears the class of the previous layout, which would otherwise pass for a fresh result.
      HandClass = 0;
      EvaluateHand();
      EXPECT_EQ(HandClass, expected)
          << low_pair << ", first entries " << layout[0] << " " << layout[1] << " " << layout[2];
      EXPECT_EQ(DealOrder.items, before.items) << "the deal must be left as it was";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NamedHands, EvaluateHandTest, testing::ValuesIn(test::kEdgeHands));

TEST(EvaluateHand, TensRuleNeedsTheExactName) {
  // A pair of tens is the one hand type the setting decides: class 2 under "Tens", class 1 under
  // every other name tried.
  SetDealOrder(Cards("T3 T4 25 76 K3"));
  for (const char* name : {"TENS", "tens", "Ten", "Jacks", ""}) {
    LowPairName = name;
    EvaluateHand();
    EXPECT_EQ(HandClass, 1) << "LowPairName \"" << name << "\"";
  }
  LowPairName = "Tens";
  EvaluateHand();
  EXPECT_EQ(HandClass, 2);
}

TEST(EvaluateHand, WorkingArraysKeepSuitsInEntryOrderAndSortRanks) {
  LowPairName = "Jacks";
  // The first five nonzero entries make the hand, so Q6 is left out. Once the ranks are sorted, a
  // suit and a rank at the same index no longer belong to one card.
  SetDealOrder({0, Card("K6"), 0, Card("23"), Card("A5"), Card("74"), Card("K3"), Card("Q6")});
  EvaluateHand();
  EXPECT_EQ(HandSuits.items, (std::array<int16_t, 5>{6, 3, 5, 4, 3}));
  EXPECT_EQ(HandRanks.items, (std::array<int16_t, 5>{1, 2, 7, 13, 13}));
  // The ace counts as 14 here and moves from the front to the end.
  EXPECT_EQ(AceHighRanks.items, (std::array<int16_t, 5>{2, 7, 13, 13, 14}));
  EXPECT_EQ(HandClass, 2);
}

TEST(EvaluateHand, AHandShortOfFiveCardsPaysNothing) {
  LowPairName = "Jacks";
  // Four aces would be class 8 with a fifth card; alone they must stay at class 1.
  for (const auto& codes : {std::vector<CardCode>{}, Cards("A3 A4 A5 A6")}) {
    SetDealOrder(codes);
    HandClass = 0;
    EvaluateHand();
    EXPECT_EQ(HandClass, 1) << codes.size() << " cards";
  }
}

TEST(EvaluateHand, ACodeThatIsNoCardIsRefused) {
  // Codes run from 1 to 52, so 53 is the first one past the deck.
  SetDealOrder({Card("A3"), Card("A4"), 53, Card("23"), Card("33")});
  EXPECT_THROW(EvaluateHand(), std::out_of_range);
}

TEST(SortRanks, SortsEveryOrderOfTheRanks) {
  for (std::array<int16_t, 5> ranks :
       {std::array<int16_t, 5>{1, 1, 5, 13, 13}, std::array<int16_t, 5>{2, 3, 4, 5, 6},
        std::array<int16_t, 5>{7, 7, 7, 7, 7}, std::array<int16_t, 5>{1, 9, 9, 9, 12}}) {
    // next_permutation reaches every order only when it starts from the sorted one. It skips
    // repeats, so 1, 1, 5, 13, 13 gives 30 orders rather than 120.
    std::sort(ranks.begin(), ranks.end());
    const std::array<int16_t, 5> sorted = ranks;
    do {
      HandRanks.items = ranks;
      SortRanks();
      EXPECT_EQ(HandRanks.items, sorted);
    } while (std::next_permutation(ranks.begin(), ranks.end()));
  }
}

}  // namespace
}  // namespace dealwise
