// The analyzer's evaluator against the game's own, over every five-card hand.
#include <gtest/gtest.h>

#include "odds/hand_class.h"
#include "rules/game_state.h"
#include "rules/hand_evaluator.h"

namespace dealwise {
namespace {

// The game's evaluator takes its input from globals, DealOrder and LowPairName, and its answer is
// read from HandClass, while ClassOfHand gets the hand and the rule as arguments. Both must
// therefore be set up alike before each comparison.
TEST(EvaluatorAgreement, SameClassAsTheGameOnEveryHandWithJacksAndTens) {
  for (const PairRule rule : {PairRule::Jacks, PairRule::Tens}) {
    LowPairName = rule == PairRule::Tens ? "Tens" : "Jacks";
    // The loops below write only places 1 to 5, so the others are cleared once for each rule.
    for (int i = 6; i <= 11; ++i) DealOrder[i] = 0;
    long hands = 0;
    int disagreements = 0;
    FiveCards hand;
    int c[5];
    for (c[0] = 1; c[0] <= 48; ++c[0]) {
      for (c[1] = c[0] + 1; c[1] <= 49; ++c[1]) {
        for (c[2] = c[1] + 1; c[2] <= 50; ++c[2]) {
          for (c[3] = c[2] + 1; c[3] <= 51; ++c[3]) {
            for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
              for (int j = 0; j < 5; ++j) {
                // DealOrder counts from 1 and hand from 0.
                DealOrder[j + 1] = static_cast<CardCode>(c[j]);
                hand[j] = CardOfCode(c[j]);
              }
              EvaluateHand();
              const int ours = ClassOfHand(hand, rule);
              ++hands;
              // The counter rises on every mismatch, but only the first five for each rule are
              // printed, which keeps a broad failure readable.
              if (ours != HandClass && ++disagreements <= 5) {
                ADD_FAILURE() << LowPairName.str() << ": codes " << c[0] << " " << c[1] << " "
                              << c[2] << " " << c[3] << " " << c[4] << ": game " << HandClass
                              << ", analyzer " << ours;
              }
            }
          }
        }
      }
    }
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(disagreements, 0) << LowPairName.str();
  }
}

}  // namespace
}  // namespace dealwise
