#include "odds/hand_class.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/brute_force.h"

namespace dealwise {
namespace {

struct ClassCase {
  const char* cards;
  int with_jacks;
  int with_tens;
  friend void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.cards; }
};

class ClassOfHandTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassOfHandTest, GivesTheGamesClass) {
  const FiveCards hand = test::Hand(GetParam().cards);
  EXPECT_EQ(ClassOfHand(hand, PairRule::Jacks), GetParam().with_jacks);
  EXPECT_EQ(ClassOfHand(hand, PairRule::Tens), GetParam().with_tens);
}

INSTANTIATE_TEST_SUITE_P(EdgeHands, ClassOfHandTest,
                         testing::Values(
                             // Ace high royal, ace low straight flush, no straight round the ace.
                             ClassCase{"TH JH QH KH AH", 10, 10}, ClassCase{"TH JD QH KH AH", 5, 5},
                             ClassCase{"AC 2C 3C 4C 5C", 9, 9}, ClassCase{"AC 2C 3D 4C 5C", 5, 5},
                             ClassCase{"9S TS JS QS KS", 9, 9}, ClassCase{"5H 6D 7C 8S 9H", 5, 5},
                             ClassCase{"QH KD AC 2S 3H", 1, 1}, ClassCase{"JH QD KC AS 2H", 1, 1},
                             ClassCase{"QD KD AD 2D 3D", 6, 6}, ClassCase{"2H 5H 8H JH KH", 6, 6},
                             // Two aces are no ace-high straight; the pair of aces pays.
                             ClassCase{"AH AD TC JS QH", 2, 2},
                             // Single pairs: tens only with Tens, nines never.
                             ClassCase{"TH TD 2C 7S KH", 1, 2}, ClassCase{"JH JD 2C 7S KH", 2, 2},
                             ClassCase{"KH KD 2C 7S 9H", 2, 2}, ClassCase{"AH AD 2C 7S KH", 2, 2},
                             ClassCase{"9H 9D 2C 7S KH", 1, 1},
                             // Two pair pays whatever its ranks; the groups of equal ranks.
                             ClassCase{"2H 2D 3C 3S KH", 3, 3}, ClassCase{"2H 2D 2C 5S KH", 4, 4},
                             ClassCase{"2H 2D 2C 5S 5H", 7, 7}, ClassCase{"2H 2D 5C 5S 5H", 7, 7},
                             ClassCase{"AH AD AC AS 2H", 8, 8}, ClassCase{"KH KD KC KS AH", 8, 8}));

}  // namespace
}  // namespace dealwise
