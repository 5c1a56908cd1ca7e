// The pictures in the card image file, decoded as the game paints them: each
// record shows the card its code names, so a shifted or swapped record fails.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "deck_fixture.h"

namespace dealwise::test {
namespace {

using DeckPictureTest = DeckTest;

constexpr uint8_t kBlack = 0, kBlue = 1, kRed = 4, kLightBlue = 9, kWhite = 15;

struct Area {
  int x1, y1, x2, y2;  // inclusive
};

// The corner index: the rank above, the suit below, in the top-left corner;
// the middle of the card between the two index columns.
constexpr Area kRankCorner = {2, 2, 13, 10};
constexpr Area kSuitCorner = {2, 10, 13, 19};
constexpr Area kCorner = {2, 2, 13, 19};
constexpr Area kMiddle = {14, 1, 66, 79};

int RankOf(int code) { return (code - 1) % 13 + 1; }
bool RedSuit(int code) { return code <= 26; }
uint8_t InkOf(int code) { return RedSuit(code) ? kRed : kBlack; }

int Count(const Picture& p, Area a, uint8_t colour) {
  int n = 0;
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) n += p.at(x, y) == colour;
  }
  return n;
}

// Which pixels of the area have the colour, as one comparable value.
std::vector<bool> Mask(const Picture& p, Area a, uint8_t colour) {
  std::vector<bool> mask;
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) mask.push_back(p.at(x, y) == colour);
  }
  return mask;
}

// The connected regions of pixels that pass the test, within the area; for
// each, whether it reaches the area's rim. Diagonal neighbours join when
// `diagonal` is set.
template <typename Test>
std::vector<bool> Regions(const Picture& p, Area a, bool diagonal, Test in_region) {
  std::set<std::pair<int, int>> seen;
  std::vector<bool> reaches_rim;
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) {
      if (!in_region(p.at(x, y)) || seen.count({x, y})) continue;
      bool rim = false;
      std::vector<std::pair<int, int>> stack = {{x, y}};
      seen.insert({x, y});
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        rim = rim || cx == a.x1 || cx == a.x2 || cy == a.y1 || cy == a.y2;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (!diagonal && dx != 0 && dy != 0) continue;
            const int nx = cx + dx, ny = cy + dy;
            if (nx < a.x1 || nx > a.x2 || ny < a.y1 || ny > a.y2) continue;
            if (!in_region(p.at(nx, ny)) || seen.count({nx, ny})) continue;
            seen.insert({nx, ny});
            stack.emplace_back(nx, ny);
          }
        }
      }
      reaches_rim.push_back(rim);
    }
  }
  return reaches_rim;
}

// Separate shapes of the colour, touching at edges or corners.
int Shapes(const Picture& p, Area a, uint8_t colour) {
  return static_cast<int>(Regions(p, a, true, [colour](uint8_t c) { return c == colour; }).size());
}

// Holes (background closed in by ink) of a corner mark: what tells the
// characters apart whatever their lettering, as 8 has two, A and Q one, and K
// and J none.
int Holes(const Picture& p, Area a, uint8_t ink) {
  const auto rims = Regions(p, a, false, [ink](uint8_t c) { return c != ink; });
  return static_cast<int>(std::count(rims.begin(), rims.end(), false));
}

// The K's upright runs the full height of the mark, the J's does not.
bool FullHeightLeftStroke(const Picture& p, Area a, uint8_t ink) {
  int left = a.x2 + 1, top = a.y2 + 1, bottom = a.y1 - 1;
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) {
      if (p.at(x, y) != ink) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  for (int y = top; y <= bottom; ++y) {
    if (p.at(left, y) != ink) return false;
  }
  return bottom >= top;
}

TEST_F(DeckPictureTest, EveryCardHasABlackEdge) {
  for (int k = 0; k < kRecords; ++k) {
    const Picture p = Decode(k);
    for (int i = 3; i <= 77; ++i) {
      ASSERT_EQ(p.at(i, 0), kBlack) << "record " << k << " top at " << i;
      ASSERT_EQ(p.at(i, 80), kBlack) << "record " << k << " bottom at " << i;
      ASSERT_EQ(p.at(0, i), kBlack) << "record " << k << " left at " << i;
      ASSERT_EQ(p.at(80, i), kBlack) << "record " << k << " right at " << i;
    }
  }
}

TEST_F(DeckPictureTest, FacesAreWhiteAndTheBackIsPatternedBlue) {
  const Area card = {0, 0, 80, 80};
  const Picture back = Decode(0);
  EXPECT_GT(Count(back, card, kBlue) + Count(back, card, kLightBlue), kSide * kSide / 2);
  EXPECT_LT(Count(back, card, kWhite), kSide * kSide / 3);
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    EXPECT_GT(Count(p, card, kWhite), kSide * kSide * 2 / 5) << "code " << code;
  }
}

// Hearts and diamonds are printed in red, clubs and spades in black; a number
// card has no other ink than its suit's (and the black edge).
TEST_F(DeckPictureTest, SuitInkFollowsTheCode) {
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    const uint8_t ink = InkOf(code), other = RedSuit(code) ? kBlack : kRed;
    EXPECT_GT(Count(p, kCorner, ink), 20) << "code " << code;
    EXPECT_EQ(Count(p, kCorner, other), 0) << "code " << code;
    if (RankOf(code) <= 10) {
      EXPECT_EQ(Count(p, kMiddle, other), 0) << "code " << code;
      EXPECT_GT(Count(p, kMiddle, ink), 0) << "code " << code;
    }
  }
}

TEST_F(DeckPictureTest, BottomRightIndexIsTheTopLeftUpsideDown) {
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    for (int y = kCorner.y1; y <= kCorner.y2; ++y) {
      for (int x = kCorner.x1; x <= kCorner.x2; ++x) {
        ASSERT_EQ(p.at(x, y), p.at(80 - x, 80 - y)) << "code " << code << " at " << x << "," << y;
      }
    }
  }
}

// Aces and number cards show as many separate pips as their rank; the courts
// are the only cards with a figure in colours other than white, black and the
// suit's ink.
TEST_F(DeckPictureTest, NumberCardsShowTheirRankInPipsAndCourtsAFigure) {
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    const int rank = RankOf(code);
    std::set<uint8_t> colours;
    for (int y = kMiddle.y1; y <= kMiddle.y2; ++y) {
      for (int x = kMiddle.x1; x <= kMiddle.x2; ++x) colours.insert(p.at(x, y));
    }
    colours.erase(kWhite);
    colours.erase(kBlack);
    colours.erase(InkOf(code));
    if (rank <= 10) {
      EXPECT_EQ(Shapes(p, kMiddle, InkOf(code)), rank) << "code " << code;
      EXPECT_TRUE(colours.empty()) << "code " << code;
    } else {
      EXPECT_GE(colours.size(), 3u) << "code " << code;
    }
  }
}

// The thirteen ranks have thirteen different corner marks, and a rank has the
// same one in every suit; likewise each suit its own symbol on every card.
TEST_F(DeckPictureTest, RankAndSuitMarksAgreeAcrossTheDeck) {
  std::map<int, std::vector<bool>> rank_mark;
  std::map<int, std::vector<bool>> suit_mark;
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    const int rank = RankOf(code), suit = (code - 1) / 13;
    const auto r = Mask(p, kRankCorner, InkOf(code));
    const auto s = Mask(p, kSuitCorner, InkOf(code));
    if (!rank_mark.count(rank)) rank_mark[rank] = r;
    if (!suit_mark.count(suit)) suit_mark[suit] = s;
    EXPECT_EQ(r, rank_mark[rank]) << "code " << code << " has another rank mark than its rank";
    EXPECT_EQ(s, suit_mark[suit]) << "code " << code << " has another suit symbol than its suit";
  }
  std::set<std::vector<bool>> ranks, suits;
  for (const auto& [rank, mark] : rank_mark) ranks.insert(mark);
  for (const auto& [suit, mark] : suit_mark) suits.insert(mark);
  EXPECT_EQ(ranks.size(), 13u);
  EXPECT_EQ(suits.size(), 4u);
}

TEST_F(DeckPictureTest, CornerMarksHaveTheShapesOfTheirCharacters) {
  // A 2 3 4 5 6 7 8 9 10 J Q K
  const int kHoles[13] = {1, 0, 0, 1, 0, 1, 0, 2, 1, 1, 0, 1, 0};
  for (int code = 1; code < kRecords; ++code) {
    const Picture p = Decode(code);
    const int rank = RankOf(code);
    EXPECT_EQ(Holes(p, kRankCorner, InkOf(code)), kHoles[rank - 1]) << "code " << code;
    if (rank == 11 || rank == 13) {
      EXPECT_EQ(FullHeightLeftStroke(p, kRankCorner, InkOf(code)), rank == 13) << "code " << code;
    }
  }
}

// The rows of the ace's large symbol tell the suits apart: only the heart has
// two lobes in its top row; the diamond and spade rise to a point (their third
// row is under a quarter of their widest), the heart and club are round; the
// spade and club stand on a stem (a narrow row above a wider foot).
struct AceShape {
  int code;
  const char* suit;
  bool two_lobes;
  bool pointed_top;
  bool stem;
};

TEST_F(DeckPictureTest, EachAceShowsTheShapeOfItsSuit) {
  const std::vector<AceShape> kAces = {
      {1, "hearts", true, false, false},
      {14, "diamonds", false, true, false},
      {27, "clubs", false, false, true},
      {40, "spades", false, true, true},
  };
  for (const AceShape& ace : kAces) {
    const Picture p = Decode(ace.code);
    const uint8_t ink = InkOf(ace.code);
    std::vector<int> widths, runs;
    for (int y = kMiddle.y1; y <= kMiddle.y2; ++y) {
      int width = 0, run_count = 0;
      for (int x = kMiddle.x1; x <= kMiddle.x2; ++x) {
        const bool in = p.at(x, y) == ink;
        width += in;
        run_count += in && p.at(x - 1, y) != ink;
      }
      if (width > 0) {
        widths.push_back(width);
        runs.push_back(run_count);
      }
    }
    ASSERT_GT(widths.size(), 10u) << ace.suit;
    const int widest = *std::max_element(widths.begin(), widths.end());
    const size_t widest_row = std::max_element(widths.begin(), widths.end()) - widths.begin();
    bool stem = false;
    for (size_t i = widest_row; i + 1 < widths.size(); ++i) {
      for (size_t j = i + 1; j < widths.size(); ++j) {
        if (widths[i] * 4 <= widest && widths[j] >= widths[i] + 2) stem = true;
      }
    }
    EXPECT_EQ(runs.front() == 2, ace.two_lobes) << ace.suit;
    EXPECT_EQ(widths[2] * 4 < widest, ace.pointed_top) << ace.suit;
    EXPECT_EQ(stem, ace.stem) << ace.suit;
  }
}

}  // namespace
}  // namespace dealwise::test
