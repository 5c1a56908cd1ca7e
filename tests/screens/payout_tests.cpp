// Naming the hand in the result box, and paying it with the WIN box.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "rules/payout.h"
#include "screens/table_layout.h"
#include "support/case_name.h"
#include "table_fixture.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

// ---- The result text and box ----

struct ResultCase {
  // Classes 1 to 10 each have a text of their own. 0 and 11, just outside that range, leave
  // ResultText as it was.
  int16_t hand_class;
  // Matters for class 2 alone, where it is put in capitals before "OR BETTER": "Tens" gives "TENS
  // OR BETTER".
  std::string low_pair;
  bool show;
  std::string text;  // ResultText afterwards
  // Red for class 1, green otherwise. With show false no box is painted, so this value is not
  // compared.
  uint8_t face;      // of the box, when shown
};
void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << "class " << c.hand_class << ", " << c.low_pair << (c.show ? ", shown" : "");
}

// WithParamInterface supplies the parameter without a second ::testing::Test base, which
// TestWithParam would add beside the one TableTest already has.
class ResultBox : public TableTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultBox, NamesTheHandAndPaintsWhenAsked) {
  const ResultCase c = GetParam();
  ASSERT_EQ(RunOnTable([&] {
              DrawTable();
              const ScreenPixels before = CopyScreen();
              // A marker text: finding it afterwards proves that a class without a name wrote
              // nothing.
              ResultText = "OLD TEXT";
              HandClass = c.hand_class;
              LowPairName = c.low_pair;
              ShowResult = c.show;
              SetResultText();
              EXPECT_EQ(ResultText.str(), c.text);
              ExpectRestingJustification();
              if (!c.show) {
                // The text is set even when the box is not asked for, but not one pixel may
                // change. The return leaves only this body, since the checks below need a painted
                // box.
                EXPECT_TRUE(CopyScreen() == before);
                return;
              }
              ExpectPanel(249, 110, 140, 20, DarkGray, White, c.face, LightBlue);
              const Box face{254, 115, 384, 125};
              const PixelSet text = PixelsOf(White, face);
              // The face runs from 254 to 384 and 115 to 125, corners included, so 131 by 11
              // pixels. White and face colour together must fill it, which leaves no room for a
              // third colour.
              EXPECT_EQ(text.size() + PixelsOf(c.face, face).size(), 131u * 11u);
              EXPECT_EQ(text, TextPixels({{c.text, 319, 121, CenterText}}, face));
            }),
            0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ResultBox,
    ::testing::Values(ResultCase{1, "Jacks", true, "SORRY, NO WIN", Red},
                      ResultCase{2, "Tens", true, "TENS OR BETTER", Green},
                      ResultCase{2, "Jacks", true, "JACKS OR BETTER", Green},
                      ResultCase{8, "Jacks", true, "FOUR OF A KIND", Green},
                      ResultCase{10, "Tens", false, "ROYAL FLUSH", Green},
                      // Without a class the text stays; the box is still green.
                      ResultCase{0, "Jacks", true, "OLD TEXT", Green},
                      ResultCase{11, "Jacks", false, "OLD TEXT", Green}));

// ---- Paying the hand ----

struct PayCase {
  const char* name;
  int16_t bet, hand_class;
  // Pairs of index and new multiple. The index is the hand class less one: class 10 is paid from
  // entry 9.
  std::vector<std::pair<int, int16_t>> multiples;  // changed entries
  // With a bet of 3 from an even balance this is -3, and a win of 27 then gives 24.
  int32_t balance_before;                          // after the bet was charged
  int32_t win, balance;
  // Not the same as win > 0: a winning class with multiple 0 still gets the box, but without an
  // amount in it.
  bool win_box;
  std::string line;  // the balance box's second line
  // Light green when ahead, light red when behind, white when even.
  uint8_t colour;
};

class PayOutCase : public TableTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayOutCase, CreditsTheWinAndShowsIt) {
  const PayCase c = GetParam();
  ASSERT_EQ(RunOnTable([&] {
              BetUnits = c.bet;
              Balance = c.balance_before;
              DrawTable();
              // Taken after the table is drawn, so that in the cases without a box any difference
              // comes from PayOut.
              const ScreenPixels before = CopyScreen();
              HandClass = c.hand_class;
              // Has to happen inside the body, because RunOnTable calls InitGame before it.
              for (auto [i, m] : c.multiples) Multiples[static_cast<std::size_t>(i)] = m;
              WinUnits = 99;  // the last round's win must not count
              platform::ClearTrace();
              PayOut();
              EXPECT_EQ(WinUnits, c.win);
              EXPECT_EQ(Balance, c.balance);
              ExpectRestingJustification();

              int count_steps = 0;
              // The win is counted up one unit at a time with a 40 ms delay for each, so a win of
              // 27 leaves 27 such steps in the trace.
              for (const TraceStep& s : TraceSteps()) count_steps += s == TraceStep{"delay", 40};
              // Reaches past the panel, which spans 274 to 364, on both sides, so that stray
              // drawing beside it is noticed too.
              const Box win_area{270, 295, 390, 340};
              if (c.win_box) {
                ExpectPanel(274, 295, 90, 45, DarkGray, White, Green, LightBlue);
                EXPECT_EQ(count_steps, c.win);
              } else {
                for (int y = win_area.y1; y <= win_area.y2; ++y)
                  for (int x = win_area.x1; x <= win_area.x2; ++x)
                    ASSERT_EQ(Pixel(x, y), before[static_cast<std::size_t>(y * 640 + x)])
                        << x << "," << y;
                EXPECT_EQ(count_steps, 0);
              }
              const Box face{279, 300, 359, 335}, bar{15, 326, 190, 334};
              const PixelSet win_text = PixelsOf(White, face);
              const std::size_t green = PixelsOf(Green, face).size();
              const PixelSet line = PixelsOf(c.colour, bar);
              if (c.win_box) {
                // 279 to 359 by 300 to 335 is 81 by 36 pixels, all of them white or green.
                EXPECT_EQ(win_text.size() + green, 81u * 36u);
                std::vector<TextAt> want = {{"WIN!", 319, 310, CenterText}};
                if (c.win >= 1) want.push_back({std::to_string(c.win), 319, 325, CenterText});
                // Only the final amount may remain: digits left over from the count would add
                // white pixels.
                EXPECT_EQ(win_text, TextPixels(want, face));
              }
              EXPECT_EQ(line, TextPixels({{c.line, 100, 330, CenterText}}, bar));
            }),
            0);
}

// In balance_at_its_top the balance has room for 10 more units but wins 49995. The balance stops
// at INT32_MAX while WinUnits and the count still show the full win.
INSTANTIATE_TEST_SUITE_P(
    Hands, PayOutCase,
    ::testing::Values(
        PayCase{"full_house_bet_3", 3, 7, {}, -3, 27, 24, true, "AHEAD BY 24 UNITS", LightGreen},
        PayCase{"no_win_bet_3", 3, 1, {}, -3, 0, -3, false, "BEHIND BY 3 UNITS", LightRed},
        PayCase{"jacks_win_the_bet_back", 1, 2, {}, -1, 1, 0, true, "EVEN", White},
        PayCase{"royal_bet_5", 5, 10, {}, -5, 500, 495, true, "AHEAD BY 495 UNITS", LightGreen},
        PayCase{"multiple_0", 5, 2, {{1, 0}}, -5, 0, -5, true, "BEHIND BY 5 UNITS", LightRed},
        PayCase{"royal_9999_bet_5",
                5,
                10,
                {{9, 9999}},
                -5,
                49995,
                49990,
                true,
                "AHEAD BY 49990 UNITS",
                LightGreen},
        // The balance stops at its top instead of turning negative.
        PayCase{"balance_at_its_top",
                5,
                9,
                {{8, 9999}},
                INT32_MAX - 10,
                49995,
                INT32_MAX,
                true,
                "AHEAD BY 2147483647 UNITS",
                LightGreen},
        // No hand evaluated: nothing to pay and no box.
        PayCase{"no_hand", 5, 0, {}, 7, 0, 7, false, "AHEAD BY 7 UNITS", LightGreen}),
    test::CaseName);

// The tick sounds with each step of the win when sound is on.
TEST_F(TableTest, WinCountTicksWithSound) {
  // Bet 2 on class 3 wins 4 units, so the six trace steps of one tick must appear four times and
  // nothing else. RunOnTable has already cleared the trace.
  ASSERT_EQ(RunOnTable(
                [] {
                  BetUnits = 2;
                  HandClass = 3;
                  PayOut();
                  const std::vector<TraceStep> step = {{"delay", 40}, {"sound", 700},
                                                       {"delay", 10}, {"sound", 1400},
                                                       {"delay", 10}, {"nosound", 0}};
                  std::vector<TraceStep> want;
                  for (int i = 0; i < 4; ++i) want.insert(want.end(), step.begin(), step.end());
                  EXPECT_EQ(TraceSteps(), want);
                  // The bet is not charged in this test, so the balance goes from 0 to the bare
                  // win of 4.
                  EXPECT_EQ(Balance, 4);
                },
                {"S"}),
            0);
}

}  // namespace
}  // namespace dealwise::test
