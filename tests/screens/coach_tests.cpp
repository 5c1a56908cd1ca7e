// The coach inside the game: its advice checked against every draw dealt out
// one by one, under the pay table set at that moment; its pop-up driven by
// keys and clicks, and the screen it leaves; the hold selection with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "odds/hold_tables.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/session.h"
#include "rules/game_state.h"
#include "rules/saturating_sum.h"
#include "screens/coach_advice.h"
#include "screens/coach_report.h"
#include "screens/coach_window.h"
#include "screens/hold_selection.h"
#include "support/brute_force.h"
#include "support/case_name.h"
#include "support/mouse_session.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/window_stack.h"

namespace dealwise {
namespace {

using mouse_test::ErrorBeeps;
using mouse_test::PointerSaveGuard;
using mouse_test::RunMouseSession;
using Pixels = decltype(platform::ScreenBuffer::pixels);
using Multiples9 = std::array<int, 9>;

constexpr Multiples9 kDefaultTable = {1, 2, 3, 4, 6, 9, 25, 50, 100};
constexpr Multiples9 kFullPay = {1, 2, 3, 4, 6, 9, 25, 50, 800};

// The cards at the five places, as the game codes them.
void Deal(const char* text) {
  const FiveCards hand = test::Hand(text);
  for (std::size_t p = 1; p <= 5; ++p)
    DealOrder[p] = static_cast<CardCode>(CardCodeOf(hand[p - 1]));
}

// "01010": places 2 and 4 held.
void Hold(const std::string& places) {
  for (std::size_t p = 1; p <= 5; ++p) HoldFlags[p] = places[p - 1] == '1';
}

unsigned MaskOf(const std::string& places) {
  unsigned mask = 0;
  for (int p = 0; p < 5; ++p) mask |= places[static_cast<std::size_t>(p)] == '1' ? 1u << p : 0;
  return mask;
}

void SetPayTable(const Multiples9& multiples, bool tens) {
  for (std::size_t k = 1; k <= 9; ++k) Multiples[k] = static_cast<int16_t>(multiples[k - 1]);
  LowPairName = tens ? "Tens" : "Jacks";
}

// Every hold's expected payout per unit, times the coach's scale, from every
// draw dealt out and classified one by one.
std::array<int64_t, 32> ValuesByEveryDraw(const char* hand, const Multiples9& multiples,
                                          bool tens) {
  const auto tallies =
      test::CountDrawsOfEveryHold(test::Hand(hand), tens ? PairRule::Tens : PairRule::Jacks);
  std::array<int64_t, 32> values{};
  for (unsigned mask = 0; mask < 32; ++mask) {
    int64_t paid = 0, draws = 0;
    for (int k = 1; k <= kClassCount; ++k) {
      draws += tallies[mask][static_cast<std::size_t>(k - 1)];
      if (k >= 2)
        paid += tallies[mask][static_cast<std::size_t>(k - 1)] *
                multiples[static_cast<std::size_t>(k - 2)];
    }
    EXPECT_EQ(CoachValueScale() % draws, 0);
    values[mask] = paid * (CoachValueScale() / draws);
  }
  return values;
}

struct AdviceCase {
  const char* name;
  const char* hand;
  const char* held;  // the player's hold
  Multiples9 multiples;
  bool tens;
  bool best;  // whether the player's hold is worth as much as the best
};
void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.name << " " << c.hand; }

class CoachAdvice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(CoachAdvice, AgreesWithEveryDrawDealtOut) {
  const AdviceCase& c = GetParam();
  // Start from another table, so that the advice has to follow the change.
  SetPayTable({2, 2, 3, 4, 6, 9, 25, 50, 4000}, c.tens);
  FollowPayTable();
  SetPayTable(c.multiples, c.tens);
  Deal(c.hand);
  Hold(c.held);
  const HoldAdvice advice = AdviseHolds();
  SetPayTable(kDefaultTable, false);

  const std::array<int64_t, 32> values = ValuesByEveryDraw(c.hand, c.multiples, c.tens);
  const int64_t best = *std::max_element(values.begin(), values.end());
  EXPECT_EQ(advice.best_value, best);
  EXPECT_EQ(values[advice.best_holds], best) << "best holds " << advice.best_holds;
  EXPECT_EQ(advice.player_holds, MaskOf(c.held));
  EXPECT_EQ(advice.player_value, values[MaskOf(c.held)]);
  EXPECT_EQ(advice.PlayerHoldIsBest(), c.best);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, CoachAdvice,
    ::testing::Values(
        AdviceCase{"FourToARoyal", "AH KH QH JH 9S", "11110", kFullPay, false, true},
        AdviceCase{"KickerKeptWithTheAce", "AH 3C 6C 5S 2H", "10001", kDefaultTable, false, false},
        AdviceCase{"NothingHeld", "TH JD QS KC 2H", "00000", kDefaultTable, false, false},
        // Holding the kicker with four of a kind changes nothing: equal values
        // count as best.
        AdviceCase{"FourOfAKindWithItsKicker", "KH KD KC KS 2H", "11111", kDefaultTable, false,
                   true},
        AdviceCase{"PairOfTensPaysUnderTens", "TH TD 4C 6S 8H", "11000", kDefaultTable, true, true},
        AdviceCase{"PairOfTensUnderJacksStillBest", "TH TD 4C 6S 8H", "11000", kDefaultTable, false,
                   true},
        // A royal worth 100 leaves the low pair best; one worth 800 makes three
        // to it worth more.
        AdviceCase{"LowPairBestWithTheDefaultRoyal", "AH KH QH 2S 2D", "00011", kDefaultTable,
                   false, true},
        AdviceCase{"LowPairNotBestWithAFullPayRoyal", "AH KH QH 2S 2D", "00011", kFullPay, false,
                   false},
        AdviceCase{"PaidPairOverThreeToARoyal", "AS KS QS QD 4C", "00110", kFullPay, false, true},
        AdviceCase{"AllHeldOnAFlush", "2C 7C 9C JC KC", "11111", kDefaultTable, false, true}),
    test::CaseName);

// ---- The pop-up ----

constexpr uint16_t kFelt = Green;

void EnterTable() {
  StartGraphics();
  SetTextJustify(LeftText, CenterText);
  SetFillStyle(SolidFill, kFelt);
  Bar(0, 0, GetMaxX(), GetMaxY());
  // Something under the window for it to put back.
  SetColor(Yellow);
  for (int16_t y = 0; y < 140; y = static_cast<int16_t>(y + 7))
    Line(0, y, 639, static_cast<int16_t>(139 - y));
}

struct PopUpRun {
  int exit_code = -1;
  bool draws = false;
  std::vector<int> tones_hz;
  Pixels before{};
  Pixels after{};
  int16_t window_count = -1;
  int16_t pointer_x = -1, pointer_y = -1;
};

// The ace of hearts alone is the best hold of this deal.
constexpr const char* kDeal = "AH 3C 6C 5S 2H";

PopUpRun RunPopUp(const std::string& script, const std::string& held, bool mouse) {
  PopUpRun run;
  const auto result = RunMouseSession(
      script,
      [&] {
        EnterTable();
        MousePresent = mouse && MouseReset() == -1;
        ASSERT_EQ(MousePresent, mouse);
        SetPayTable(kDefaultTable, false);
        BetUnits = 3;
        Deal(kDeal);
        Hold(held);
        PointerSaveGuard save;
        if (mouse) PlacePointer({0, 627, 0, 333, 400, 200});
        run.before = platform::Screen().pixels;
        run.draws = CoachLetsDraw();
        run.after = platform::Screen().pixels;
        run.window_count = WindowCount;
        run.pointer_x = PointerX;
        run.pointer_y = PointerY;
      },
      mouse);
  MousePresent = false;
  BetUnits = 1;
  run.exit_code = result.exit_code;
  run.tones_hz = result.tones_hz;
  return run;
}

struct PopUpCase {
  const char* name;
  const char* script;
  const char* held;
  bool mouse;
  bool draws;
  int beeps;
};
void PrintTo(const PopUpCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class CoachPopUp : public ::testing::TestWithParam<PopUpCase> {};

TEST_P(CoachPopUp, AnswersAndPutsTheScreenBack) {
  const PopUpCase& c = GetParam();
  const PopUpRun run = RunPopUp(c.script, c.held, c.mouse);
  // 0: the pop-up ended on its own, without waiting past the script.
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.draws, c.draws);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(c.beeps));
  EXPECT_EQ(run.window_count, 0);
  // Pixel for pixel, the pointer included, where it was.
  EXPECT_TRUE(run.after == run.before);
  if (c.mouse) {
    EXPECT_EQ(run.pointer_x, 400);
    EXPECT_EQ(run.pointer_y, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, CoachPopUp,
    ::testing::Values(PopUpCase{"BestHoldDrawsWithoutAWord", "", "10000", false, true, 0},
                      PopUpCase{"EnterDrawsAnyway", "Enter", "00010", false, true, 0},
                      PopUpCase{"EscGoesBack", "Esc", "00010", false, false, 0},
                      PopUpCase{"OtherKeysBeep", "x q 1 Space Enter", "00010", false, true, 4},
                      // 0 and then its scan code, each a key of its own.
                      PopUpCase{"ExtendedKeyBeepsTwice", "PgDn Esc", "00000", false, false, 2},
                      PopUpCase{"ClickOnEnter", "click:60,89", "00010", true, true, 0},
                      PopUpCase{"ClickOnEsc", "click:260,89", "00010", true, false, 0},
                      PopUpCase{"ClickOnEnterFarCorner", "click:97,100", "00010", true, true, 0},
                      PopUpCase{"ClickBesideTheKeyCapsBeeps", "click:150,89 Esc", "00010", true,
                                false, 1},
                      PopUpCase{"KeysWithTheMouse", "Enter", "00010", true, true, 0}),
    test::CaseName);

TEST(CoachPopUp, ShowsBothHoldsAndLeavesAPictureToLookAt) {
  Pixels shown{};
  const auto result = RunMouseSession(
      "",
      [&] {
        EnterTable();
        SetPayTable(kDefaultTable, false);
        BetUnits = 3;
        Deal(kDeal);
        Hold("00011");
        (void)CoachLetsDraw();
      },
      false);
  BetUnits = 1;
  // The script ends while the pop-up waits.
  EXPECT_EQ(result.exit_code, 3);
  std::string error;
  EXPECT_TRUE(platform::WriteScreenPng(std::string(LOOK_DIR) + "/coach_window.png", &error))
      << error;
  shown = platform::Screen().pixels;
  const auto at = [&shown](int x, int y) {
    return shown[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
  };
  // Sunken, black, over the felt: the window stack's own look.
  EXPECT_EQ(at(9, 10), DarkGray);
  EXPECT_EQ(at(431, 107), White);
  EXPECT_EQ(at(20, 95), Black);
  EXPECT_EQ(at(433, 50), kFelt);
}

// ---- The hold selection with the coach ----

TEST(CoachInTheHoldSelection, OnlyTheConfirmedHoldDraws) {
  std::string held;
  int last_key = -1;
  const auto result = RunMouseSession(
      // A kicker kept: the coach speaks; back, drop it, ENTER draws at once.
      "1 5 Enter Esc 5 Enter",
      [&] {
        EnterTable();
        SetPayTable(kDefaultTable, false);
        Deal(kDeal);
        CoachOn = true;
        SelectHolds();
        CoachOn = false;
        last_key = LastKey;
        for (bool h : HoldFlags) held += h ? '1' : '0';
      },
      false);
  CoachOn = false;
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(last_key, 13);
  EXPECT_EQ(held, "10000");
  EXPECT_EQ(Coach.drawn.player_holds, 1u);
  EXPECT_TRUE(Coach.drawn.PlayerHoldIsBest());
}

TEST(CoachInTheHoldSelection, WithoutTheCoachEnterDrawsAnyHold) {
  const auto result = RunMouseSession(
      "5 Enter",
      [&] {
        EnterTable();
        Deal(kDeal);
        ASSERT_FALSE(CoachOn);
        SelectHolds();
        EXPECT_EQ(LastKey, 13);
        EXPECT_EQ(WindowCount, 0);
      },
      false);
  EXPECT_EQ(result.exit_code, 0);
}

// ---- The report ----

// A long game at the highest stakes: the balance stops at the end of its
// range, but best play's figure goes on from the bets and expectations the
// tally keeps itself.
TEST(CoachReport, BestPlayStaysExactOnceTheBalanceHasStopped) {
  Coach.Reset();
  Balance = 0;
  HoldAdvice royal;  // a hold worth 9999 a unit, and the one taken
  royal.best_value = royal.player_value = 9999 * CoachValueScale();
  constexpr int kRounds = 50000;
  for (int round = 0; round < kRounds; ++round) {
    // What a round does with a bet of 5 and a win of 5 x 9999.
    Balance = SaturatingSum(Balance, -5);
    TallyBet(5);
    Balance = SaturatingSum(Balance, 5 * 9999);
    TallyHand(royal, 5);
  }
  EXPECT_EQ(Balance, 2147483647);
  const std::vector<std::string> lines = CoachReportLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Hands played: 50000");
  EXPECT_EQ(lines[3], "Your balance: 2147483647");
  EXPECT_EQ(lines[4], "Best play would expect: 2499500000.0000");  // 50000 x 5 x 9998
  Coach.Reset();
  Balance = 0;
}

// The report goes out once a game, whichever way the game ends; a new game
// starts with a coach that has counted and written nothing.
TEST(CoachReport, IsWrittenOnceAGameAndAfreshAfterAReset) {
  Coach.Reset();
  Balance = 0;
  TallyBet(3);
  testing::internal::CaptureStdout();
  WriteCoachReport();
  WriteCoachReport();
  const std::string first = testing::internal::GetCapturedStdout();
  EXPECT_EQ(first,
            "Dealwise coach\nHands played: 0\nHolds not the best: 0\nTheir cost in units: "
            "0.0000\nYour balance: 0\nBest play would expect: -3.0000\n");
  Coach.Reset();
  testing::internal::CaptureStdout();
  WriteCoachReport();
  const std::string again = testing::internal::GetCapturedStdout();
  EXPECT_NE(again.find("Best play would expect: 0.0000"), std::string::npos) << again;
  Coach.Reset();
}

}  // namespace
}  // namespace dealwise
