// Whole games with and without the coach (letter C). The deals of a scripted
// game are fixed by its keys, so each test first plays the script up to a
// hold selection to see the cards, and then chooses its holds by the exact
// values of the analyzer.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "game_screen.h"
#include "odds/card.h"
#include "odds/exact_fraction.h"
#include "odds/hold_choice.h"
#include "odds/hold_tables.h"
#include "support/case_name.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

const HoldTables& DefaultTables() {
  static const HoldTables tables = BuildHoldTables(PayTable{});
  return tables;
}

// The dealt cards the hold selection waits on at the end of the script.
FiveCards DealtBy(const std::string& script, bool mouse = false) {
  const GameResult run = RunGame(script, {{"c"}, mouse});
  EXPECT_EQ(run.status, 3) << "the script should end in a hold selection";
  EXPECT_EQ(run.Int("WindowCount"), 0);
  const std::vector<int> deal = run.Array("DealOrder");
  FiveCards hand{};
  for (std::size_t i = 0; i < 5; ++i) hand[i] = CardOfCode(deal[i + 1]);
  return hand;
}

// The number keys that toggle the places of a mask.
std::string Toggles(unsigned mask) {
  std::string keys;
  for (int p = 1; p <= 5; ++p) {
    if (mask & (1u << (p - 1))) keys += " " + std::to_string(p);
  }
  return keys;
}

struct Holds {
  RankedHold best;
  RankedHold worse;  // the best of the holds worth less
  RankedHold worst;
};

Holds HoldsOf(const FiveCards& hand, const HoldTables& tables = DefaultTables()) {
  const std::array<RankedHold, 32> ranked = RankHolds(tables, hand);
  Holds holds{ranked[0], ranked[31], ranked[31]};
  for (const RankedHold& r : ranked) {
    if (r.hold.ScaledValue() < ranked[0].hold.ScaledValue()) {
      holds.worse = r;
      break;
    }
  }
  return holds;
}

std::string Units(Int128 scaled) { return DecimalText(Fraction(scaled, kCommonDraws), 4); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(GameCoach, SpeaksOnlyWithTheLetterC) {
  const FiveCards hand = DealtBy("b 1");
  const Holds holds = HoldsOf(hand);
  const std::string script = "b 1" + Toggles(holds.worst.hold.mask) + " Enter";

  // Without C, ENTER draws whatever is held.
  const GameResult plain = RunGame(script);
  EXPECT_EQ(plain.status, 3);
  EXPECT_EQ(plain.Int("WindowCount"), 0);
  EXPECT_EQ(plain.Get("ParamLetters"), "");
  EXPECT_EQ(plain.Int("ShowResult"), 1) << "the cards were drawn";
  EXPECT_EQ(plain.stdout_text, "");

  // With C, the same ENTER stops in the coach's window, nothing drawn yet.
  const GameResult coached = RunGame(script, {{"C"}});
  EXPECT_EQ(coached.status, 3);
  EXPECT_EQ(coached.Int("WindowCount"), 1);
  EXPECT_EQ(coached.Int("ShowResult"), 0);
  const std::vector<int> dealt = coached.Array("DealOrder");
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dealt[i + 1], CardCodeOf(hand[i])) << i;
  ASSERT_TRUE(coached.screen);
  EXPECT_TRUE(ShowsText(*coached.screen, "COACH: THERE IS A BETTER HOLD", 104, 21, Yellow));
  EXPECT_TRUE(
      ShowsText(*coached.screen, Units(holds.best.hold.ScaledValue()), 418, 45, White, RightText));
  EXPECT_TRUE(
      ShowsText(*coached.screen, Units(holds.worst.hold.ScaledValue()), 418, 56, White, RightText));
  EXPECT_TRUE(
      ShowsText(*coached.screen,
                Units(holds.best.hold.ScaledValue() - holds.worst.hold.ScaledValue()) + " units",
                418, 68, Yellow, RightText));
}

// The editor's multiples and the Jacks/Tens key, set before the bet, are
// what the coach counts with on the next hand.
struct TableChange {
  const char* name;
  const char* keys;  // from the title screen up to the bet of 1
  PayTable table;
};

class GameCoachTable : public ::testing::TestWithParam<TableChange> {};

TEST_P(GameCoachTable, CountsWithThePayTableSetThen) {
  const TableChange& c = GetParam();
  const HoldTables tables = BuildHoldTables(c.table);
  const FiveCards hand = DealtBy(c.keys);
  const Holds holds = HoldsOf(hand, tables);
  const Holds by_default = HoldsOf(hand);
  ASSERT_NE(Units(holds.best.hold.ScaledValue()), Units(by_default.best.hold.ScaledValue()))
      << "this deal does not tell the tables apart";

  const GameResult run =
      RunGame(std::string(c.keys) + Toggles(holds.worst.hold.mask) + " Enter", {{"C"}});
  EXPECT_EQ(run.status, 3);
  ASSERT_EQ(run.Int("WindowCount"), 1);
  ASSERT_TRUE(run.screen);
  EXPECT_TRUE(
      ShowsText(*run.screen, Units(holds.best.hold.ScaledValue()), 418, 45, White, RightText));
  EXPECT_TRUE(
      ShowsText(*run.screen, Units(holds.worst.hold.ScaledValue()), 418, 56, White, RightText));
}

PayTable Table(std::array<int, 9> multiples, PairRule pairs = PairRule::Jacks) {
  PayTable table;
  table.multiples = multiples;
  table.pairs = pairs;
  return table;
}

INSTANTIATE_TEST_SUITE_P(Changes, GameCoachTable,
                         ::testing::Values(TableChange{"RoyalSetTo800", "b p 9 8 0 0 Enter Esc 1",
                                                       Table({1, 2, 3, 4, 6, 9, 25, 50, 800})},
                                           TableChange{"TensOrBetter", "b t 1",
                                                       Table({1, 2, 3, 4, 6, 9, 25, 50, 100},
                                                             PairRule::Tens)},
                                           TableChange{"PairPaysNothing", "b p 1 0 Enter Esc 1",
                                                       Table({0, 2, 3, 4, 6, 9, 25, 50, 100})}),
                         test::CaseName);

TEST(GameCoach, WithBestHoldsChangesNothingButTheReport) {
  const FiveCards first = DealtBy("b 2");
  std::string script = "b 2" + Toggles(HoldsOf(first).best.hold.mask) + " Enter 5";
  const FiveCards second = DealtBy(script);
  script += Toggles(HoldsOf(second).best.hold.mask) + " Enter q";

  const GameResult plain = RunGame(script);
  // The report window waits for one key more.
  const GameResult coached = RunGame(script + " Enter", {{"C"}});
  ExpectCleanEnd(plain);
  ExpectCleanEnd(coached);
  EXPECT_EQ(plain.Get("ParamLetters"), "");
  EXPECT_EQ(coached.Get("ParamLetters"), "C");
  auto state_without_letters = [](GameResult run) {
    run.state.erase("ParamLetters");
    return run.state;
  };
  EXPECT_EQ(state_without_letters(plain), state_without_letters(coached));
  ASSERT_EQ(plain.trace.size(), coached.trace.size());
  for (std::size_t i = 0; i < plain.trace.size(); ++i) {
    EXPECT_EQ(plain.trace[i].ms, coached.trace[i].ms) << i;
    EXPECT_EQ(plain.trace[i].what, coached.trace[i].what) << i;
    EXPECT_EQ(plain.trace[i].value, coached.trace[i].value) << i;
  }
  ASSERT_TRUE(plain.screen && coached.screen);
  EXPECT_TRUE(plain.screen->index == coached.screen->index) << "the report window is gone";
  EXPECT_EQ(plain.stdout_text, "");
  const std::vector<std::string> report = Lines(coached.stdout_text);
  ASSERT_EQ(report.size(), 6u) << coached.stdout_text;
  EXPECT_EQ(report[1], "Hands played: 2");
  EXPECT_EQ(report[2], "Holds not the best: 0");
  EXPECT_EQ(report[3], "Their cost in units: 0.0000");
}

TEST(GameCoach, ReportsTheFiguresOfAScriptedGame) {
  // A best hold with a bet of 1; the worst hold, drawn anyway, with 5; with
  // 2, a worse hold taken back and changed to the best before the draw.
  const FiveCards first = DealtBy("b 1");
  const Holds one = HoldsOf(first);
  std::string script = "b 1" + Toggles(one.best.hold.mask) + " Enter 5";
  const Holds two = HoldsOf(DealtBy(script));
  script += Toggles(two.worst.hold.mask) + " Enter Enter 2";
  const Holds three = HoldsOf(DealtBy(script));
  script += Toggles(three.worse.hold.mask) + " Enter Esc" +
            Toggles(three.worse.hold.mask ^ three.best.hold.mask) + " Enter q";

  const Int128 cost = 5 * (Int128{two.best.hold.ScaledValue()} - two.worst.hold.ScaledValue());
  const Int128 best_play = -8 * Int128{kCommonDraws} + 1 * Int128{one.best.hold.ScaledValue()} +
                           5 * Int128{two.best.hold.ScaledValue()} +
                           2 * Int128{three.best.hold.ScaledValue()};

  const GameResult run = RunGame(script + " Enter", {{"C"}});
  ExpectCleanEnd(run);
  const int balance = run.Int("Balance");
  const std::vector<std::string> expected = {
      "Dealwise coach",
      "Hands played: 3",
      "Holds not the best: 1",
      "Their cost in units: " + Units(cost),
      "Your balance: " + std::to_string(balance),
      "Best play would expect: " + Units(best_play),
  };
  EXPECT_EQ(Lines(run.stdout_text), expected);

  // The same figures in the window, which waits for a key before the end.
  const GameResult shown = RunGame(script, {{"C"}});
  EXPECT_EQ(shown.status, 3);
  // The lines once, before the window, even though the run is cut off in it.
  EXPECT_EQ(Lines(shown.stdout_text), expected);
  EXPECT_EQ(shown.Int("WindowCount"), 1);
  EXPECT_EQ(shown.Int("Balance"), balance);
  ASSERT_TRUE(shown.screen);
  EXPECT_TRUE(ShowsText(*shown.screen, "COACH: HOW YOU PLAYED", 136, 21, Yellow));
  const std::vector<std::string> values = {"3", "1", Units(cost), std::to_string(balance),
                                           Units(best_play)};
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_TRUE(
        ShowsText(*shown.screen, values[i], 418, static_cast<int>(37 + 12 * i), White, RightText))
        << expected[i + 1];
  }
}

// Closing the window (here: the script running out) or quitting at the
// title still writes the report's lines; only the game's own end shows them.
TEST(GameCoach, ARunCutOffOrQuitAtTheTitleStillWritesTheLines) {
  const GameResult cut = RunGame("b 4", {{"c"}});
  EXPECT_EQ(cut.status, 3);
  const std::vector<std::string> lines = Lines(cut.stdout_text);
  ASSERT_EQ(lines.size(), 6u) << cut.stdout_text;
  EXPECT_EQ(lines[1], "Hands played: 0");
  EXPECT_EQ(lines[4], "Your balance: -4");
  EXPECT_EQ(lines[5], "Best play would expect: -4.0000");

  const GameResult title = RunGame("q", {{"c"}});
  ExpectCleanEnd(title);
  EXPECT_EQ(Lines(title.stdout_text).size(), 6u) << title.stdout_text;
  EXPECT_EQ(RunGame("b 4").stdout_text, "");
}

TEST(GameCoach, ReportAfterAQuitFromTheHoldSelectionByMouse) {
  // The bet panel's Q key cap quits the hold selection; a click on the
  // report's ENTER key cap ends the game.
  const GameResult run = RunGame("b 3 click:20,70 click:60,117", {{"c"}, true});
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Int("Balance"), -3);
  const std::vector<std::string> report = Lines(run.stdout_text);
  ASSERT_EQ(report.size(), 6u) << run.stdout_text;
  EXPECT_EQ(report[1], "Hands played: 0");
  EXPECT_EQ(report[4], "Your balance: -3");
  EXPECT_EQ(report[5], "Best play would expect: -3.0000");
}

TEST(GameCoach, ReportAfterAQuitFromTheBetPromptPutsItsPointerBack) {
  // Quit by the bet panel's Q key cap; the report's window opens where the
  // pointer stands and closes by a click on its ENTER key cap.
  std::string script = "b 3";
  script += Toggles(HoldsOf(DealtBy(script, true)).best.hold.mask) + " Enter click:20,70";
  const GameResult plain = RunGame(script, {{}, true});
  const GameResult coached = RunGame(script + " click:60,117", {{"C"}, true});
  ExpectCleanEnd(plain);
  ExpectCleanEnd(coached);
  ASSERT_TRUE(plain.screen && coached.screen);
  EXPECT_TRUE(plain.screen->index == coached.screen->index);
  EXPECT_EQ(Lines(coached.stdout_text).size(), 6u);
}

}  // namespace
}  // namespace dealwise::test
