/*
 * Checks how DecodeCard splits a card code from 1 to 52 into a suit from 3 to 6 and a rank from 1
 * to 13, handed back through two reference parameters. A table pins exact results at the suit
 * boundaries, a sweep over every code shows that no two share a result, and codes outside the
 * range must throw.
 */
#include "rules/card_codes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>

namespace dealwise {
namespace {

struct DecodeCase {
  CardCode code;
  int16_t suit;
  int16_t rank;
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << "code " << c.code; }
};

class DecodeCardTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCardTest, GivesSuitAndRank) {
  int16_t suit = 0;
  int16_t rank = 0;
  DecodeCard(GetParam().code, suit, rank);
  EXPECT_EQ(suit, GetParam().suit);
  EXPECT_EQ(rank, GetParam().rank);
}

// The first and last code of every suit, and the three cards everyone names.
INSTANTIATE_TEST_SUITE_P(SuitBoundaries, DecodeCardTest,
                         testing::Values(DecodeCase{1, 3, 1}, DecodeCase{13, 3, 13},
                                         DecodeCase{14, 4, 1}, DecodeCase{26, 4, 13},
                                         DecodeCase{27, 5, 1}, DecodeCase{39, 5, 13},
                                         DecodeCase{40, 6, 1}, DecodeCase{52, 6, 13},
                                         DecodeCase{10, 3, 10}, DecodeCase{24, 4, 11}));

TEST(DecodeCard, EveryFaceIsOneDistinctSuitAndRank) {
  std::set<std::pair<int16_t, int16_t>> seen;
  for (CardCode code = 1; code <= 52; ++code) {
    int16_t suit = 0;
    int16_t rank = 0;
    DecodeCard(code, suit, rank);
    EXPECT_GE(suit, 3);
    EXPECT_LE(suit, 6);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 13);
    // The set drops duplicates. With 4 suits and 13 ranks there are only 52 pairs in range, so a
    // final size of 52 means each came up exactly once.
    seen.insert({suit, rank});
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(DecodeCard, RejectsWhatIsNotAFace) {
  // 0 and 53 lie just outside the range.
  for (CardCode code : {CardCode{0}, CardCode{53}, CardCode{-1}, CardCode{1000}}) {
    int16_t suit = 0;
    int16_t rank = 0;
    EXPECT_THROW(DecodeCard(code, suit, rank), std::out_of_range) << "code " << code;
  }
}

}  // namespace
}  // namespace dealwise
