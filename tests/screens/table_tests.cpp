// The table in both looks, the payoff box, the balance box, the count-up and
// the erasing of the last round.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "screens/status_boxes.h"
#include "screens/table_layout.h"
#include "support/case_name.h"
#include "table_fixture.h"
#include "toolkit/panels.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

// Top to bottom as drawn on screen. Row i of the payoff column, counted from 1, belongs to entry i
// - 1 here, so {9, 9999} in a ColumnCase changes the ROYAL FLUSH row.
const std::vector<std::string> kDefaultLabels = {
    "JACKS OR BETTER", "TWO PAIR",       "THREE OF A KIND", "STRAIGHT",   "FLUSH",
    "FULL HOUSE",      "FOUR OF A KIND", "STRAIGHT FLUSH",  "ROYAL FLUSH"};

// Builds the nine expected labels in a column starting at x, 9 pixels apart: k = 2 gives y = 29
// and k = 10 gives y = 101. The first row takes first_label because its wording follows the low
// pair in play; the other rows come from kDefaultLabels at k - 2.
std::vector<TextAt> LabelTexts(int x, const std::string& first_label) {
  std::vector<TextAt> texts;
  for (int k = 2; k <= 10; ++k)
    texts.push_back(
        {k == 2 ? first_label : kDefaultLabels[static_cast<std::size_t>(k - 2)], x, 9 * k + 11});
  return texts;
}

// Both corners belong to the box, so a Box from 58 to 138 is 81 pixels wide, not 80.
bool Inside(int x, int y, const Box& b) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// ---- The table in its two looks ----

struct TableCase {
  // Parameters the table is started with: in the cases below "T" goes with the tens label and "G"
  // with the gray look.
  std::vector<std::string> params;
  bool gray;
  std::string first_label;
};
// GoogleTest finds this overload by its name and argument type and uses it to describe the case in
// failure messages.
void PrintTo(const TableCase& c, std::ostream* out) {
  *out << (c.gray ? "gray" : "blue") << " table, " << c.first_label;
}

class TableLook : public TableTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableLook, BackgroundBoxesAndLabels) {
  const TableCase c = GetParam();
  ASSERT_EQ(RunOnTable(
                [&] {
                  // The table is drawn over other content, so whatever DrawTable does not paint
                  // over turns up below as stray pixels.
                  PaintBusyScreen();
                  DrawTable();
                  ExpectRestingJustification();
                  const uint8_t bg = c.gray ? LightGray : LightBlue;
                  // An ASSERT inside this lambda returns from the lambda alone. The pixel checks
                  // after it are skipped, but the test body still goes on to compare RunOnTable's
                  // result with 0.
                  ASSERT_EQ(BackColor, bg);

                  // These hold opposite corners, while ExpectPanel is given a corner with width
                  // and height: 440 + 188 = 628 and 9 + 100 = 109 for the payoff box. When a panel
                  // moves, both forms must change together.
                  const Box payoff{440, 9, 628, 109}, balance{10, 310, 200, 340},
                      banner{438, 310, 628, 340};
                  std::vector<Box> boxes = {payoff, balance, banner};
                  if (c.gray) {
                    ExpectPanel(0, 0, 639, 349, White, DarkGray, LightGray, bg);
                    // The five card wells exist in the gray look alone. Each is added to boxes so
                    // that the stray-pixel scan passes over it; without that, its blue face would
                    // count as stray.
                    for (int i = 0; i <= 4; ++i) {
                      const int wx = 51 + 110 * i;
                      ExpectPanel(wx, 138, 95, 94, DarkGray, White, Blue, bg);
                      boxes.push_back({wx, 138, wx + 95, 232});
                      // The well's face holds the whole card place.
                      const int cx = 58 + 110 * i;
                      EXPECT_EQ(PixelsOf(Blue, {cx, 145, cx + 80, 225}).size(), 81u * 81u) << i;
                    }
                  }
                  ExpectPanel(440, 9, 188, 100, DarkGray, White, Black, bg);
                  ExpectPanel(10, 310, 190, 30, DarkGray, White, Black, bg);
                  ExpectPanel(438, 310, 190, 30, DarkGray, White, Black, bg);

                  // Outside the boxes (and the screen's own bevel in the gray
                  // look) there is nothing but the background.
                  const int margin = c.gray ? 5 : 0;
                  // Counts every wrong pixel but reports the first three, so a wholly wrong
                  // background does not flood the log. The increment sits last in the condition
                  // and so runs for wrong pixels alone.
                  int stray = 0;
                  for (int y = margin; y < 350 - margin; ++y)
                    for (int x = margin; x < 640 - margin; ++x) {
                      bool boxed = false;
                      for (const Box& b : boxes) boxed = boxed || Inside(x, y, b);
                      if (!boxed && Pixel(x, y) != bg && ++stray <= 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << " is " << int{Pixel(x, y)};
                    }
                  EXPECT_EQ(stray, 0);

                  // The faces lie 5 pixels inside their boxes. The panels' bevels also use White,
                  // so searching the full boxes would mix bevel pixels with the text.
                  const Box payoff_face{445, 14, 623, 104}, balance_face{15, 315, 195, 335};
                  const PixelSet payoff_text = PixelsOf(White, payoff_face);
                  const PixelSet balance_text = PixelsOf(White, balance_face);
                  std::vector<TextAt> labels = LabelTexts(450, c.first_label);
                  labels.push_back({"PAYOFF FOR BET OF:", 465, 19});
                  // The sets must be equal, which catches missing text pixels and extra white ones
                  // alike.
                  EXPECT_EQ(payoff_text, TextPixels(labels, payoff_face));
                  // A new game has a balance of zero, hence EVEN, centred on x = 100 like the line
                  // above it.
                  EXPECT_EQ(balance_text, TextPixels({{"You are Currently", 100, 320, CenterText},
                                                      {"EVEN", 100, 330, CenterText}},
                                                     balance_face));
                },
                c.params),
            0);
}

INSTANTIATE_TEST_SUITE_P(Looks, TableLook,
                         ::testing::Values(TableCase{{}, false, "JACKS OR BETTER"},
                                           TableCase{{"T"}, false, "TENS OR BETTER"},
                                           TableCase{{"G"}, true, "JACKS OR BETTER"},
                                           TableCase{{"TG"}, true, "TENS OR BETTER"}));

// ---- The labels on the table and in the editor ----

struct LabelCase {
  int16_t x;
  std::string heading;
  // Given separately because the heading keeps no fixed distance from the labels: it starts 15
  // pixels right of them on the table (465 against 450) and 18 pixels left in the editor (207
  // against 225).
  int heading_x;
  std::string low_pair, first_label;
};
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << "labels at " << c.x << ", " << c.low_pair;
}

class PayoffLabels : public TableTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(PayoffLabels, HeadingAndNineNames) {
  const LabelCase c = GetParam();
  ASSERT_EQ(RunOnTable([&] {
              // On a black screen the labels are the sole source of white, so the comparison can
              // cover the whole screen and also catches white text drawn in the wrong place.
              ClearTo(Black);
              // Set before drawing, since the first label is made from this name: "Tens" must come
              // out as "TENS OR BETTER".
              LowPairName = c.low_pair;
              DrawPayoffLabels(c.x);
              EXPECT_EQ(GetColor(), White);
              const Box all{0, 0, 639, 349};
              const PixelSet drawn = PixelsOf(White, all);
              std::vector<TextAt> texts = LabelTexts(c.x, c.first_label);
              texts.push_back({c.heading, c.heading_x, 19});
              EXPECT_EQ(drawn, TextPixels(texts, all));
            }),
            0);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, PayoffLabels,
    ::testing::Values(LabelCase{450, "PAYOFF FOR BET OF:", 465, "Jacks", "JACKS OR BETTER"},
                      LabelCase{450, "PAYOFF FOR BET OF:", 465, "Tens", "TENS OR BETTER"},
                      LabelCase{225, "PAYOFF MULTPLE PER UNIT:", 207, "Jacks", "JACKS OR BETTER"},
                      LabelCase{225, "PAYOFF MULTPLE PER UNIT:", 207, "Tens", "TENS OR BETTER"}));

// ---- The value column ----

struct ColumnCase {
  const char* name;
  bool editor;  // the editor's column (0, 375, 34, 24, 0) instead of the table's
  int16_t bet;
  // Pairs of a row number from 1 to 9 and its new multiple. Rows not listed keep what InitGame
  // gives them: 1, 2, 3, 4, 6, 9, 25, 50, 100.
  std::vector<std::pair<int, int16_t>> multiples;  // changed entries
  std::vector<std::string> values;                 // as shown, top to bottom
};

class PayoffColumn : public TableTest, public ::testing::WithParamInterface<ColumnCase> {
 protected:
  // The calls pass position and layout but neither bet nor multiples. Those are read from BetUnits
  // and Multiples, which must be set beforehand.
  void DrawColumn() {
    if (GetParam().editor)
      DrawPayoffColumn(0, 375, 34, 24, 0);
    else
      DrawPayoffColumn(1, 585, 38, 14, 0);
  }
};

// The column is right for the current bet and multiples, drawn on a fresh box
// and over one that held the widest values possible.
TEST_P(PayoffColumn, ShowsEachMultipleTimesTheBet) {
  const ColumnCase c = GetParam();
  for (bool over_widest : {false, true}) {
    SCOPED_TRACE(over_widest ? "over the widest column" : "on a fresh box");
    ASSERT_EQ(RunOnTable([&] {
                if (c.editor) {
                  ClearTo(LightBlue);
                  // The test supplies the editor's box itself: 200 + 215 = 415 and 9 + 120 = 129
                  // are the far edges, and the 5 pixel bevel leaves the face 205..410 by 14..124
                  // that is measured below.
                  DrawPanel(200, 9, 215, 120, 5, DarkGray, White, Black);
                  DrawPayoffLabels(225);
                } else {
                  DrawTable();
                }
                if (over_widest) {
                  // Fills all rows with 9999 * 5 = 49995, five digits each, so that a shorter
                  // number drawn later leaves digits behind unless the column is cleared over its
                  // full width.
                  for (int16_t& m : Multiples) m = 9999;
                  BetUnits = 5;
                  DrawColumn();
                  // Puts the standard multiples back. Without it the rows that c.multiples does
                  // not list would still stand at 9999 when the column is drawn again.
                  InitGame();
                }
                BetUnits = c.bet;
                for (auto [i, m] : c.multiples) Multiples[static_cast<std::size_t>(i)] = m;
                DrawColumn();
                ExpectRestingJustification();

                const Box face = c.editor ? Box{205, 14, 410, 124} : Box{445, 14, 623, 104};
                const PixelSet drawn = PixelsOf(White, face);
                const int label_x = c.editor ? 225 : 450;
                const int right = c.editor ? 410 : 620;
                std::vector<TextAt> texts = LabelTexts(label_x, "JACKS OR BETTER");
                if (c.editor) {
                  texts.push_back({"PAYOFF MULTPLE PER UNIT:", 207, 19});
                } else {
                  // The header covers the end of the heading.
                  texts.push_back({"PAYOFF FOR BET", 465, 19});
                  texts.push_back({"OF: " + std::to_string(c.bet), right, 19, RightText});
                }
                // Value i must share a line with its label: 9 * i + 20 equals LabelTexts' 9 * k +
                // 11 for k = i + 1, so the rows again run from 29 to 101. Values end at a common
                // right edge, whatever their length.
                for (int i = 1; i <= 9; ++i)
                  texts.push_back(
                      {c.values[static_cast<std::size_t>(i - 1)], right, 9 * i + 20, RightText});
                EXPECT_EQ(drawn, TextPixels(texts, face));
              }),
              0);
  }
}

// The royal at 9999 * 5 = 49995 is past the int16_t limit of 32767 although bet and multiple are
// both int16_t, so the product has to be kept in a wider type. The zero multiple must show "0",
// not a blank.
INSTANTIATE_TEST_SUITE_P(
    Bets, PayoffColumn,
    ::testing::Values(
        ColumnCase{"bet 1", false, 1, {}, {"1", "2", "3", "4", "6", "9", "25", "50", "100"}},
        ColumnCase{"bet 5", false, 5, {}, {"5", "10", "15", "20", "30", "45", "125", "250", "500"}},
        ColumnCase{"royal 9999 at bet 5",
                   false,
                   5,
                   {{9, 9999}},
                   {"5", "10", "15", "20", "30", "45", "125", "250", "49995"}},
        ColumnCase{"edited at bet 3",
                   false,
                   3,
                   {{1, 9999}, {5, 0}, {9, 7000}},
                   {"29997", "6", "9", "12", "0", "27", "75", "150", "21000"}},
        ColumnCase{"editor after an entry",
                   true,
                   1,
                   {{3, 12}, {9, 9999}},
                   {"1", "2", "12", "4", "6", "9", "25", "50", "9999"}}),
    [](const auto& param_info) {
      // GoogleTest accepts letters, digits and underscores in these names, so "bet 1" becomes
      // "bet_1". Names must also stay unique after this change. The cast matters because isalnum
      // is undefined for negative char values.
      std::string name = param_info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// ---- The balance box ----

struct BalanceCase {
  int32_t balance;
  std::string line;
  uint8_t colour;
};
void PrintTo(const BalanceCase& c, std::ostream* out) { *out << "balance " << c.balance; }

class BalanceBox : public TableTest, public ::testing::WithParamInterface<BalanceCase> {};

// The second line is cleared and rewritten; the first is drawn over what is
// there; nothing else changes.
TEST_P(BalanceBox, TextAndColour) {
  const BalanceCase c = GetParam();
  ASSERT_EQ(RunOnTable([&] {
              PaintBusyScreen();
              // Taken before ShowBalance so that every pixel outside the text and the bar can be
              // compared with what was there.
              const ScreenPixels before = CopyScreen();
              Balance = c.balance;
              ShowBalance();
              ExpectRestingJustification();

              // The strip that is cleared for the second line, whose text is centred on y = 330.
              const Box bar{15, 326, 190, 334}, all{0, 0, 639, 349};
              const PixelSet line = PixelsOf(c.colour, bar);
              std::size_t others = 0;
              // Inside the bar nothing of the earlier picture may remain: a pixel is either Black
              // or part of the line in its colour.
              for (int y = bar.y1; y <= bar.y2; ++y)
                for (int x = bar.x1; x <= bar.x2; ++x)
                  others += Pixel(x, y) != Black && Pixel(x, y) != c.colour;
              EXPECT_EQ(others, 0u);
              const ScreenPixels after = CopyScreen();

              EXPECT_EQ(line, TextPixels({{c.line, 100, 330, CenterText}}, bar));
              // Both texts are worked out over the whole screen, not just the bar. Should a long
              // line reach past the bar's ends, those pixels are expected in the line's colour
              // instead of counting as changes.
              const PixelSet first = TextPixels({{"You are Currently", 100, 320, CenterText}}, all);
              const PixelSet second = TextPixels({{c.line, 100, 330, CenterText}}, all);
              int changed = 0;
              for (int y = 0; y < 350; ++y)
                for (int x = 0; x < 640; ++x) {
                  const auto i = static_cast<std::size_t>(y * 640 + x);
                  // The order decides what is expected: first-line pixels are White, then
                  // second-line pixels have the case's colour, and the rest outside the bar must
                  // be as before. Gaps between the first line's letters fall in the last group,
                  // which shows that its background is not cleared.
                  if (first.count({x, y})) {
                    EXPECT_EQ(after[i], White) << x << "," << y;
                  } else if (second.count({x, y})) {
                    EXPECT_EQ(after[i], c.colour) << x << "," << y;
                  } else if (!Inside(x, y, bar)) {
                    changed += after[i] != before[i];
                  }
                }
              EXPECT_EQ(changed, 0);
            }),
            0);
}

// The extremes test the conversion: the size of INT32_MIN, 2147483648, is one more than int32_t
// can hold, so negating it in 32 bits could not produce the line. The 40000 case lies beyond 16
// bits.
INSTANTIATE_TEST_SUITE_P(
    Balances, BalanceBox,
    ::testing::Values(BalanceCase{1, "AHEAD BY 1 UNITS", LightGreen},
                      BalanceCase{-12, "BEHIND BY 12 UNITS", LightRed},
                      BalanceCase{0, "EVEN", White},
                      BalanceCase{40000, "AHEAD BY 40000 UNITS", LightGreen},
                      BalanceCase{-1, "BEHIND BY 1 UNITS", LightRed},
                      BalanceCase{INT32_MAX, "AHEAD BY 2147483647 UNITS", LightGreen},
                      BalanceCase{INT32_MIN, "BEHIND BY 2147483648 UNITS", LightRed}));

// ---- Counting up ----

struct CountCase {
  // Kind 1 counts up to BetUnits and kind 2 up to WinUnits. Any other kind, such as the 3 in the
  // last case, must show nothing and take no time.
  int16_t kind;
  int16_t count;
  bool sound;
  int x, y;
  uint8_t colour, face;
  uint16_t horiz;  // what the caller has set
};
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << "kind " << c.kind << " count " << c.count << (c.sound ? " with sound" : "");
}

class CountUpSteps : public TableTest, public ::testing::WithParamInterface<CountCase> {};

// On a background of another colour the erased numbers stay visible in the
// box's face colour, so the picture tells what was written: every number up
// to the count, each but the last written again in the face colour.
TEST_P(CountUpSteps, ShowsEachNumberAndLeavesTheLast) {
  const CountCase c = GetParam();
  ASSERT_EQ(
      RunOnTable([&] {
        ClearTo(LightGray);
        SoundOn = c.sound;
        // The other count is set apart, so a mix-up shows.
        BetUnits = c.kind == 1 ? c.count : static_cast<int16_t>(c.count + 1);
        // With kind 1 and count 3 the bet is 3 and the win 5; with kind 2 and count 12 the bet is
        // 13. For kind 3 both are above zero, so counting either one would be noticed.
        WinUnits = c.kind == 1 ? c.count + 2 : c.count;
        SetTextJustify(c.horiz, CenterText);
        CountUp(c.kind);
        SetTextJustify(LeftText, CenterText);

        const Box area{c.x - 48, c.y - 8, c.x + 48, c.y + 8};
        const PixelSet shown = PixelsOf(c.colour, area);
        const PixelSet erased = PixelsOf(c.face, area);
        const std::size_t gray = PixelsOf(LightGray, area).size();
        // A count of zero or below gives no steps: with -4 neither loop below runs, and both the
        // expected picture and the expected trace stay empty.
        const int steps = c.kind == 1 || c.kind == 2 ? c.count : 0;

        std::vector<TextAt> last, earlier;
        if (steps >= 1) last.push_back({std::to_string(steps), c.x, c.y, c.horiz});
        for (int i = 1; i < steps; ++i) earlier.push_back({std::to_string(i), c.x, c.y, c.horiz});
        const PixelSet want_shown = TextPixels(last, area);
        PixelSet want_erased = TextPixels(earlier, area);
        // The last number is written after all the others were erased, so pixels it shares with
        // them, such as the leading 1 of 11 and 12, show its colour and not the face colour.
        for (const auto& p : want_shown) want_erased.erase(p);
        EXPECT_EQ(shown, want_shown);
        EXPECT_EQ(erased, want_erased);
        // The area is 97 by 17 pixels because both ends of +-48 and +-8 count. If the three
        // colours do not add up to 1649, something was drawn in a fourth.
        EXPECT_EQ(gray + shown.size() + erased.size(), static_cast<std::size_t>(97 * 17));

        std::vector<TraceStep> want;
        // Each step waits 40 first and then, with sound on, plays the two-tone tick: count 1 gives
        // six trace entries with sound, and count 3 gives three delays without. The full list is
        // compared, so an extra wait or a missing nosound fails.
        for (int i = 0; i < steps; ++i) {
          want.emplace_back("delay", 40);
          if (!c.sound) continue;
          for (TraceStep s : std::vector<TraceStep>{
                   {"sound", 700}, {"delay", 10}, {"sound", 1400}, {"delay", 10}, {"nosound", 0}})
            want.push_back(s);
        }
        EXPECT_EQ(TraceSteps(), want);
      }),
      0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountUpSteps,
    ::testing::Values(CountCase{1, 3, false, 116, 21, Yellow, Black, LeftText},
                      CountCase{1, 5, true, 116, 21, Yellow, Black, LeftText},
                      CountCase{1, 1, true, 116, 21, Yellow, Black, LeftText},
                      CountCase{1, 0, true, 116, 21, Yellow, Black, LeftText},
                      CountCase{2, 12, true, 319, 325, White, Green, CenterText},
                      CountCase{2, 1, false, 319, 325, White, Green, CenterText},
                      CountCase{2, 0, true, 319, 325, White, Green, CenterText},
                      CountCase{2, -4, true, 319, 325, White, Green, CenterText},
                      CountCase{3, 3, true, 116, 21, Yellow, Black, LeftText}));

// ---- Erasing the last round ----

class RoundAreas : public TableTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundAreas, FiveBarsInTheBackground) {
  const bool gray = GetParam();
  ASSERT_EQ(RunOnTable(
                [&] {
                  PaintBusyScreen();
                  const ScreenPixels before = CopyScreen();
                  ClearRoundAreas();
                  // The first two bars overlap in x 38..165, y 34..59, so a pixel counts as
                  // cleared when it lies in at least one bar.
                  const std::vector<Box> bars = {{8, 34, 165, 59},
                                                 {38, 34, 165, 84},
                                                 {60, 235, 579, 255},
                                                 {200, 110, 400, 130},
                                                 {270, 295, 390, 340}};
                  const uint8_t bg = gray ? LightGray : LightBlue;
                  int wrong = 0;
                  for (int y = 0; y < 350; ++y)
                    for (int x = 0; x < 640; ++x) {
                      bool cleared = false;
                      for (const Box& b : bars) cleared = cleared || Inside(x, y, b);
                      // Checks both directions at once: inside the bars the background must have
                      // replaced the picture, and outside them each pixel must be what it was
                      // before the call.
                      const uint8_t want =
                          cleared ? bg : before[static_cast<std::size_t>(y * 640 + x)];
                      if (Pixel(x, y) != want && ++wrong <= 3)
                        ADD_FAILURE() << x << "," << y << " is " << int{Pixel(x, y)};
                    }
                  EXPECT_EQ(wrong, 0);
                },
                gray ? std::vector<std::string>{"G"} : std::vector<std::string>{}),
            0);
}

// The parameter is the gray flag, so false runs as "blue" with no parameters and true as "gray"
// with "G".
INSTANTIATE_TEST_SUITE_P(Looks, RoundAreas, ::testing::Bool(),
                         [](const auto& param_info) { return param_info.param ? "gray" : "blue"; });

}  // namespace
}  // namespace dealwise::test
