// What the deal and the draw ask to be painted, and in which order, taken
// from a PaintCard that only records its calls.
#include "rules/deal.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <tuple>
#include <vector>

#include "card_notation.h"
#include "cards/card_painting.h"
#include "rules/game_state.h"
#include "rules/hand_evaluator.h"
#include "support/case_name.h"

namespace dealwise {

// Equality covers both coordinates and the code, so comparing two vectors of these checks the
// place, the card and the order of the calls at once.
struct Painted {
  int16_t x;
  int16_t y;
  CardCode code;
  friend bool operator==(const Painted&, const Painted&) = default;
  friend void PrintTo(const Painted& p, std::ostream* out) {
    *out << "(" << p.x << "," << p.y << ":" << p.code << ")";
  }
};

// Shared by the tests in this program and never emptied by PaintCard, so each test clears it just
// before the call it watches.
std::vector<Painted> painted;

// Stands outside the unnamed namespace because the deal code has to link to it; inside, it would
// be a separate function that code could not reach.
void PaintCard(int16_t x, int16_t y, CardCode code) { painted.push_back({x, y, code}); }

namespace {

using test::PrintTo;

using test::Cards;

// Distinct codes as a shuffle leaves them. Read past the hand, the discarded
// cards would make three aces; the reserve beyond the draw would add queens.
const std::vector<CardCode> kDeal = Cards("A6 A3 K5 A4 26 A5 K3 K4 Q3 Q4 Q5");

// Builds the call expected for a place from 1 to 5: At(2, K3) is {168, 145, K3}. Code 0 stands for
// a card back.
Painted At(int16_t place, CardCode code) { return {CardPlaceX(place), 145, code}; }

TEST(CardPlaces, AreTheFiveTableCorners) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // The places lie 110 pixels apart, starting at 58.
  EXPECT_EQ((std::array<int16_t, 5>{CardPlaceX(1), CardPlaceX(2), CardPlaceX(3), CardPlaceX(4),
                                    CardPlaceX(5)}),
            (std::array<int16_t, 5>{58, 168, 278, 388, 498}));
  EXPECT_EQ(kCardPlaceY, 145);
}

TEST(PaintBacks, TurnsThePlacesFaceDownLeftToRight) {
  painted.clear();
  PaintBacks();
  EXPECT_EQ(painted,
            (std::vector<Painted>{
                {58, 145, 0}, {168, 145, 0}, {278, 145, 0}, {388, 145, 0}, {498, 145, 0}}));
}

TEST(DealHand, ShowsTheFirstFiveEntriesLeftToRight) {
  test::SetDealOrder(kDeal);
  painted.clear();
  DealHand();
  EXPECT_EQ(painted, (std::vector<Painted>{{58, 145, kDeal[0]},
                                           {168, 145, kDeal[1]},
                                           {278, 145, kDeal[2]},
                                           {388, 145, kDeal[3]},
                                           {498, 145, kDeal[4]}}));
  // Dealing only reads the order: all eleven entries, reserve included, must still be there for
  // the draw.
  EXPECT_EQ(std::vector<CardCode>(DealOrder.begin(), DealOrder.end()), kDeal);
}

// In deal_after a place not held has become 0, while the reserve in entries 6 to 11 keeps its
// codes even where they were drawn.
struct DrawCase {
  const char* name;
  std::array<bool, 5> holds;
  std::vector<Painted> paints;
  std::array<CardCode, 11> deal_after;
  int16_t final_class;
};

class DrawReplacementsTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawReplacementsTest, BacksFirstThenTheReserveInOrder) {
  test::SetDealOrder(kDeal);
  HoldFlags.items = GetParam().holds;
  painted.clear();
  DrawReplacements();
  // With places 2 and 4 held, backs go to 1, 3 and 5 first; then A5, K3 and K4 go to the same
  // places, taken from entry 6 onward without gaps.
  EXPECT_EQ(painted, GetParam().paints);
  EXPECT_EQ(DealOrder.items, GetParam().deal_after);
  EXPECT_EQ(HoldFlags.items, GetParam().holds);

  // The evaluator must find the final hand by skipping the zeros the draw left. With 2 and 4 held
  // it reads A3, A4, A5, K3, K4, a full house, class 7.
  LowPairName = "Jacks";
  EvaluateHand();
  EXPECT_EQ(HandClass, GetParam().final_class);
  EXPECT_EQ(DealOrder.items, GetParam().deal_after);
}

// These must follow kDeal, since they copy its entries during start-up in order of definition.
// Deuce6 is the card written 26, as a name cannot begin with a digit.
const CardCode A6 = kDeal[0], A3 = kDeal[1], K5 = kDeal[2], A4 = kDeal[3], Deuce6 = kDeal[4],
               A5 = kDeal[5], K3 = kDeal[6], K4 = kDeal[7], Q3 = kDeal[8], Q4 = kDeal[9],
               Q5 = kDeal[10];

INSTANTIATE_TEST_SUITE_P(
    Holds, DrawReplacementsTest,
    testing::Values(DrawCase{"no card held",
                             {false, false, false, false, false},
                             {At(1, 0), At(2, 0), At(3, 0), At(4, 0), At(5, 0), At(1, A5),
                              At(2, K3), At(3, K4), At(4, Q3), At(5, Q4)},
                             {0, 0, 0, 0, 0, A5, K3, K4, Q3, Q4, Q5},
                             3},
                    DrawCase{"every card held",
                             {true, true, true, true, true},
                             {},
                             {A6, A3, K5, A4, Deuce6, A5, K3, K4, Q3, Q4, Q5},
                             4},
                    DrawCase{"places 2 and 4 held",
                             {false, true, false, true, false},
                             {At(1, 0), At(3, 0), At(5, 0), At(1, A5), At(3, K3), At(5, K4)},
                             {0, A3, 0, A4, 0, A5, K3, K4, Q3, Q4, Q5},
                             7},
                    DrawCase{"place 1 held",
                             {true, false, false, false, false},
                             {At(2, 0), At(3, 0), At(4, 0), At(5, 0), At(2, A5), At(3, K3),
                              At(4, K4), At(5, Q3)},
                             {A6, 0, 0, 0, 0, A5, K3, K4, Q3, Q4, Q5},
                             3}),
    [](const auto& param_info) {
      std::string name = param_info.param.name;
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "place 1
      // held" becomes "place_1_held".
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace dealwise
