/*
 * Classifies each hand of test::kEdgeHands twice, once under each pair rule, because a hand such
 * as a pair of tens can change class with the rule alone.
 */
#include "odds/hand_class.h"

#include <gtest/gtest.h>

#include "support/brute_force.h"
#include "support/edge_hands.h"

namespace dealwise {
namespace {

class ClassOfHandTest : public testing::TestWithParam<test::EdgeHand> {};

TEST_P(ClassOfHandTest, GivesTheGamesClass) {
  const FiveCards hand = test::Hand(GetParam().cards);
  EXPECT_EQ(ClassOfHand(hand, PairRule::Jacks), GetParam().with_jacks);
  EXPECT_EQ(ClassOfHand(hand, PairRule::Tens), GetParam().with_tens);
}

INSTANTIATE_TEST_SUITE_P(EdgeHands, ClassOfHandTest, testing::ValuesIn(test::kEdgeHands));

}  // namespace
}  // namespace dealwise
