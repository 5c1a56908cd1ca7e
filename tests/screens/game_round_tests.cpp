// Whole games from the bet prompt on: quitting, rounds with and without
// holds, the backs of the first and later rounds, winning and losing hands,
// the gray look, runs cut off anywhere, and a game played by mouse.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game_phases.h"
#include "game_run.h"
#include "game_screen.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/hand_evaluator.h"
#include "support/case_name.h"

namespace dealwise::test {
namespace {

int PlaceX(int place) { return 58 + 110 * (place - 1); }
constexpr int kPlaceY = 145;

// The class of the first five non-zero codes, as the evaluator gives it here.
// The games here play Jacks or Better.
int ClassOf(const std::vector<int>& codes) {
  for (int i = 1; i <= 11; ++i)
    DealOrder[i] = static_cast<int16_t>(i < static_cast<int>(codes.size()) ? codes[i] : 0);
  LowPairName = "Jacks";
  EvaluateHand();
  return HandClass;
}

// The balance box line as the player must read it, in its colour.
void ExpectBalanceShown(const GameResult& run) {
  const int balance = run.Int("Balance");
  ASSERT_TRUE(run.screen);
  if (balance == 0) {
    EXPECT_TRUE(ShowsText(*run.screen, "EVEN", 100, 330, White, CenterText));
  } else if (balance > 0) {
    EXPECT_TRUE(ShowsText(*run.screen, "AHEAD BY " + std::to_string(balance) + " UNITS", 100, 330,
                          LightGreen, CenterText));
  } else {
    EXPECT_TRUE(ShowsText(*run.screen, "BEHIND BY " + std::to_string(-balance) + " UNITS", 100, 330,
                          LightRed, CenterText));
  }
}

// The result box with the state's ResultText, green for a paying hand.
void ExpectResultBox(const GameResult& run, bool pays) {
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(run.screen->At(256, 116), pays ? Green : Red);
  EXPECT_EQ(run.screen->At(249, 110), DarkGray);  // sunken
  EXPECT_TRUE(ShowsText(*run.screen, run.Get("ResultText"), 319, 121, White, CenterText));
}

void ExpectNoResultBox(const GameResult& run) {
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(CountIn(*run.screen, 249, 110, 389, 130, LightBlue), 141 * 21);
}

void ExpectWinBox(const GameResult& run) {
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(run.screen->At(281, 302), Green);
  EXPECT_TRUE(ShowsText(*run.screen, "WIN!", 319, 310, White, CenterText));
  EXPECT_TRUE(ShowsText(*run.screen, run.Get("WinUnits"), 319, 325, White, CenterText));
}

void ExpectNoWinBox(const GameResult& run) {
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(CountIn(*run.screen, 274, 295, 364, 340, Green), 0);
}

// The places show these codes, left to right.
void ExpectCardsShown(const GameResult& run, const std::vector<int>& codes) {
  ASSERT_TRUE(run.screen);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_TRUE(ShowsCard(*run.screen, PlaceX(p), kPlaceY, codes[p - 1])) << "place " << p;
  }
}

void ExpectDistinctCards(const std::vector<int>& deal, int from, int to) {
  std::set<int> seen;
  for (int i = from; i <= to; ++i) {
    EXPECT_GE(deal[i], 1) << i;
    EXPECT_LE(deal[i], 52) << i;
    seen.insert(deal[i]);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), to - from + 1);
}

// ---- Quitting at the first bet prompt ----

struct FirstPromptQuit {
  const char* name;
  std::string key;
  std::string delays_of_key;  // the error beep's steps, if the key beeps
};

class QuitAtFirstPrompt : public testing::TestWithParam<FirstPromptQuit> {};

TEST_P(QuitAtFirstPrompt, EndsWithNoCardDealtAndTheBalanceEven) {
  const GameResult run = RunGame(Stepped({"b", GetParam().key}));
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Get("CommandKey"), "Q");
  EXPECT_EQ(run.Int("Balance"), 0);
  EXPECT_EQ(run.Int("HandClass"), 0);
  EXPECT_EQ(run.Get("DealOrder"), "0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(run.Int("FirstRound"), 1);
  // Only the start-up's five backs were painted; the quit painted nothing.
  EXPECT_EQ(DelaysOfStep(run, 1), "75x5");
  EXPECT_EQ(DelaysOfStep(run, 2), GetParam().delays_of_key);
  ExpectCardsShown(run, {0, 0, 0, 0, 0});
  ExpectBalanceShown(run);
  ASSERT_TRUE(run.screen);
  EXPECT_TRUE(ShowsText(*run.screen, "OF: 1", 620, 19, White, RightText));
  ExpectNoResultBox(run);
}

INSTANTIATE_TEST_SUITE_P(Game, QuitAtFirstPrompt,
                         testing::Values(FirstPromptQuit{"Q", "Q", ""},
                                         FirstPromptQuit{"LowerQ", "q", ""},
                                         FirstPromptQuit{"Esc", "Esc", ""},
                                         // 0 beeps, then its scan code 81 is Q.
                                         FirstPromptQuit{"PgDn", "PgDn", "5x5"}),
                         test::CaseName);

// ---- One round without holds, one with every card held ----

TEST(Round, WithoutHoldsReplacesAllFiveFromTheReserve) {
  const GameResult run = RunGame(Stepped({"b", "2", "Enter"}));
  EXPECT_EQ(run.status, 3);  // the script ends at the next bet prompt
  const std::vector<int> deal = run.Array("DealOrder");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(deal[i], 0) << i;
  ExpectDistinctCards(deal, 6, 11);
  EXPECT_EQ(run.Get("HoldFlags"), "0,0,0,0,0");

  // The final hand is the reserve's first five, and it is what was paid.
  const int final_class = ClassOf(deal);
  EXPECT_EQ(run.Int("HandClass"), final_class);
  const std::vector<int> multiples = run.Array("Multiples");
  const int win = final_class == 1 ? 0 : 2 * multiples[final_class - 1];
  EXPECT_EQ(run.Int("WinUnits"), win);
  EXPECT_EQ(run.Int("Balance"), win - 2);

  // The start-up backs; the bet counted up and five cards dealt; then five
  // backs and five replacements, and the win counted up.
  EXPECT_EQ(DelaysOfStep(run, 1), "75x5");
  EXPECT_EQ(DelaysOfStep(run, 2), "40x2 75x5");
  EXPECT_EQ(DelaysOfStep(run, 3), Joined("75x10", CountUpDelays(win)));

  ExpectCardsShown(run, {deal[6], deal[7], deal[8], deal[9], deal[10]});
  ExpectResultBox(run, final_class != 1);
  if (win > 0)
    ExpectWinBox(run);
  else
    ExpectNoWinBox(run);
  ExpectBalanceShown(run);
  // No card was held, so no HOLD label stands in the slots.
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(CountIn(*run.screen, 84 + 110 * (p - 1), 243, 115 + 110 * (p - 1), 250, White), 0);
  }
}

TEST(Round, HoldingAllFiveRepaintsNothingAndPaysTheDealtHand) {
  const GameResult run = RunGame(Stepped({"b", "1", "1", "2", "3", "4", "5", "Enter"}));
  EXPECT_EQ(run.status, 3);
  const std::vector<int> deal = run.Array("DealOrder");
  ExpectDistinctCards(deal, 1, 11);
  EXPECT_EQ(run.Get("HoldFlags"), "1,1,1,1,1");
  const int dealt_class = ClassOf(deal);
  EXPECT_EQ(run.Int("HandClass"), dealt_class);
  const int win = dealt_class == 1 ? 0 : run.Array("Multiples")[dealt_class - 1];
  EXPECT_EQ(run.Int("WinUnits"), win);
  EXPECT_EQ(run.Int("Balance"), win - 1);

  EXPECT_EQ(DelaysOfStep(run, 2), "40 75x5");
  // The holds themselves paint no card and, with sound off, make no sound.
  for (int step = 3; step <= 7; ++step) EXPECT_EQ(DelaysOfStep(run, step), "") << step;
  EXPECT_EQ(DelaysOfStep(run, 8), CountUpDelays(win));

  ExpectCardsShown(run, {deal[1], deal[2], deal[3], deal[4], deal[5]});
  ExpectResultBox(run, dealt_class != 1);
  ExpectBalanceShown(run);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_TRUE(ShowsText(*run.screen, "HOLD", 84 + 110 * (p - 1), 247, White)) << p;
  }
}

// ---- The backs: once at start-up for the first round, then every round ----

TEST(Round, BacksArePaintedOnceForTheFirstRoundAndBeforeEveryLaterDeal) {
  const GameResult before = RunGame(Stepped({"b"}));
  ExpectCardsShown(before, {0, 0, 0, 0, 0});

  const GameResult run = RunGame(Stepped({"b", "1", "Enter", "1", "Enter"}));
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(DelaysOfStep(run, 1), "75x5");
  EXPECT_EQ(DelaysOfStep(run, 2), "40 75x5");
  EXPECT_EQ(DelaysOfStep(run, 3).rfind("75x10", 0), 0u) << DelaysOfStep(run, 3);
  // Second round: the bet, then five backs and five new faces.
  EXPECT_EQ(DelaysOfStep(run, 4), "40 75x10");
  EXPECT_EQ(run.Int("FirstRound"), 0);
}

TEST(Round, TheSecondRoundDealsAFreshHandOverTheBacks) {
  const GameResult run = RunGame(Stepped({"b", "1", "Enter", "1"}));
  EXPECT_EQ(run.status, 3);  // at the second hold selection
  const std::vector<int> deal = run.Array("DealOrder");
  ExpectDistinctCards(deal, 1, 11);
  ExpectCardsShown(run, {deal[1], deal[2], deal[3], deal[4], deal[5]});
  // The first round's result and WIN box are gone; only a paying deal of
  // this round shows a result box again.
  if (run.Int("HandClass") != 1)
    ExpectResultBox(run, true);
  else
    ExpectNoResultBox(run);
  EXPECT_EQ(run.screen->At(281, 302), LightBlue);
}

// ---- Quitting during the hold selection ----

struct HoldQuit {
  const char* name;
  std::string key;
  bool mouse;
};

class QuitDuringHolds : public testing::TestWithParam<HoldQuit> {};

TEST_P(QuitDuringHolds, EndsWithoutDrawOrPayoutAndKeepsTheBet) {
  const HoldQuit& c = GetParam();
  const GameResult run = RunGame(Stepped({"b", "3", c.key}), {.mouse = c.mouse});
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Get("CommandKey"), "Q");
  EXPECT_EQ(run.Int("LastKey"), 27);
  EXPECT_EQ(run.Int("BetUnits"), 3);
  EXPECT_EQ(run.Int("Balance"), -3);
  EXPECT_EQ(run.Int("WinUnits"), 0);
  const std::vector<int> deal = run.Array("DealOrder");
  ExpectDistinctCards(deal, 1, 11);
  EXPECT_EQ(run.Int("HandClass"), ClassOf(deal));
  // No card was painted after the quit, and no beep sounded.
  EXPECT_EQ(DelaysOfStep(run, 3), "");
  ExpectCardsShown(run, {deal[1], deal[2], deal[3], deal[4], deal[5]});
  ExpectBalanceShown(run);
}

INSTANTIATE_TEST_SUITE_P(Game, QuitDuringHolds,
                         testing::Values(HoldQuit{"Esc", "Esc", false}, HoldQuit{"Q", "Q", false},
                                         HoldQuit{"LowerQ", "q", false},
                                         HoldQuit{"PgDn", "PgDn", false},
                                         HoldQuit{"EscWithMouse", "Esc", true},
                                         // The bet panel's Q key cap stays as the quit button.
                                         HoldQuit{"ClickOnQ", "click:22,72", true}),
                         test::CaseName);

// ---- Winning and losing rounds ----

// A deal found by trying waits before the bet: the shuffle is seeded from
// the time of day, which the wait moves on.
struct FoundDeal {
  int wait_ms = -1;
  std::vector<int> deal;  // DealOrder[1..11] as dealt
};

std::string BetAfter(int wait_ms) { return "b wait:" + std::to_string(wait_ms) + " 1"; }

// The first wait whose deal has the wanted classes: dealt is the class of the
// five dealt cards, redrawn that of the reserve's first five.
FoundDeal FindDeal(const std::function<bool(int dealt, int redrawn)>& wanted) {
  for (int wait_ms = 0; wait_ms <= 2000; wait_ms += 10) {
    const GameResult run = RunGame(BetAfter(wait_ms));
    std::vector<int> deal = run.Array("DealOrder");
    std::vector<int> reserve{0, deal[6], deal[7], deal[8], deal[9], deal[10]};
    if (wanted(ClassOf(deal), ClassOf(reserve))) return {wait_ms, deal};
  }
  ADD_FAILURE() << "no deal of the wanted kind within 200 tries";
  return {};
}

struct OutcomeCase {
  const char* name;
  bool dealt_pays;
  bool final_pays;
  bool hold_all;  // otherwise no card is held
};

class Outcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, ShowsTheResultBoxTheWinBoxAndTheBalance) {
  const OutcomeCase& c = GetParam();
  const FoundDeal found = FindDeal([&c](int dealt, int redrawn) {
    const int final_class = c.hold_all ? dealt : redrawn;
    return (dealt != 1) == c.dealt_pays && (final_class != 1) == c.final_pays;
  });
  ASSERT_GE(found.wait_ms, 0);

  // During the hold selection: a dealt winner is announced in green at once.
  const GameResult dealt = RunGame(BetAfter(found.wait_ms));
  EXPECT_EQ(dealt.status, 3);
  EXPECT_EQ(dealt.Array("DealOrder"), found.deal);  // the same wait deals the same cards
  EXPECT_EQ(dealt.Int("HandClass") != 1, c.dealt_pays);
  EXPECT_EQ(dealt.Int("ShowResult"), 0);
  if (c.dealt_pays)
    ExpectResultBox(dealt, true);
  else
    ExpectNoResultBox(dealt);

  // After the draw: the final hand in green or red, paid and shown.
  const GameResult run =
      RunGame(BetAfter(found.wait_ms) + (c.hold_all ? " 1 2 3 4 5 Enter" : " Enter"));
  EXPECT_EQ(run.status, 3);
  const std::vector<int> deal = run.Array("DealOrder");
  const int final_class = ClassOf(deal);
  EXPECT_EQ(run.Int("HandClass"), final_class);
  EXPECT_EQ(final_class != 1, c.final_pays);
  EXPECT_EQ(run.Int("ShowResult"), 1);
  ExpectResultBox(run, c.final_pays);
  const int win = c.final_pays ? run.Array("Multiples")[final_class - 1] : 0;
  EXPECT_EQ(run.Int("WinUnits"), win);
  EXPECT_EQ(run.Int("Balance"), win - 1);
  if (c.final_pays)
    ExpectWinBox(run);
  else
    ExpectNoWinBox(run);
  ExpectBalanceShown(run);
  EXPECT_EQ(run.Count("delay", 40), 1 + win);  // the bet and the win counted up
}

INSTANTIATE_TEST_SUITE_P(Game, Outcome,
                         testing::Values(OutcomeCase{"DealtWinnerHeld", true, true, true},
                                         OutcomeCase{"DealtLoserHeld", false, false, true},
                                         OutcomeCase{"DealtWinnerDrawnAway", true, false, false},
                                         OutcomeCase{"DealtLoserDrawnToWin", false, true, false}),
                         test::CaseName);

// ---- The gray look ----

struct LookCase {
  const char* name;
  std::vector<std::string> letters;
  int back;
  int well_face;  // what shows just inside a card well, or the background
};

class Look : public testing::TestWithParam<LookCase> {};

TEST_P(Look, TableAndErasedAreasTakeTheBackgroundColour) {
  const LookCase& c = GetParam();
  const GameResult run = RunGame("b 1", {.letters = c.letters});  // ends at the hold selection
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.Int("BackColor"), c.back);
  ASSERT_TRUE(run.screen);
  const Snapshot& shot = *run.screen;
  EXPECT_EQ(shot.At(20, 140), c.back);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shot.At(57 + 110 * i, 144), c.well_face) << i;
  // The bet's key caps were erased to the background; the Q key cap stays.
  EXPECT_EQ(shot.At(100, 50), c.back);
  EXPECT_EQ(shot.At(100, 75), c.back);
  EXPECT_EQ(shot.At(12, 64), White);
}

INSTANTIATE_TEST_SUITE_P(Game, Look,
                         testing::Values(LookCase{"Blue", {}, LightBlue, LightBlue},
                                         LookCase{"Gray", {"G"}, LightGray, Blue},
                                         LookCase{"GrayLowerCase", {"g"}, LightGray, Blue}),
                         test::CaseName);

TEST(Look, GrayTableIsARaisedPanelWithSunkenWells) {
  const GameResult run = RunGame("b", {.letters = {"G"}});
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(run.screen->At(0, 0), White);
  EXPECT_EQ(run.screen->At(639, 349), DarkGray);
  EXPECT_EQ(run.screen->At(51, 138), DarkGray);
  EXPECT_EQ(run.screen->At(146, 232), White);
}

// ---- Every way out gives back what the game holds ----

struct CutOffCase {
  const char* name;
  std::string script;
  bool mouse;
};

class CutOff : public testing::TestWithParam<CutOffCase> {};

TEST_P(CutOff, ARunEndedAnywhereLeavesTheHeapAsItFoundIt) {
  const CutOffCase& c = GetParam();
  const GameResult run = RunGame(c.script, {.mouse = c.mouse});
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.Int("HeapBlocksInUse"), 0);
  EXPECT_EQ(run.Int("HeapBytesInUse"), 0);
  // The pointer's buffer, the 53 pictures and the background of every open window.
  EXPECT_EQ(run.Int("CutOffReleases"), 1 + 53 + run.Int("WindowCount"));
}

INSTANTIATE_TEST_SUITE_P(Game, CutOff,
                         testing::Values(CutOffCase{"AtTheTitle", "", false},
                                         CutOffCase{"InTheTitlesHelp", "h", false},
                                         CutOffCase{"InTheTitlesHelpByMouse", "click:560,70", true},
                                         CutOffCase{"AtTheBetPrompt", "b", false},
                                         CutOffCase{"InTheBetPromptsHelp", "b h", false},
                                         CutOffCase{"InTheEditor", "b p", false},
                                         CutOffCase{"AtTheHoldSelection", "b 1 2", true}),
                         test::CaseName);

// ---- Closing the window ends the game wherever it waits ----

struct CloseCase {
  std::string name;
  std::string script;  // up to the wait the close comes in
  int windows;         // the windows open in that wait
  bool mouse = false;
  bool coach = false;
};

// Every wait, by keys and with the mouse on, with and without the coach;
// the coach's own waits only with it.
std::vector<CloseCase> CloseCases() {
  struct Wait {
    const char* name;
    const char* script;
    int windows;
    bool coach_only;
  };
  // Holding all five is the best play only for a dealt hand that pays well,
  // which the first deal here is not: the coach stops the draw.
  const Wait waits[] = {{"AtTheTitle", "", 0, false},
                        {"InTheTitlesHelp", "h", 1, false},
                        {"AtTheBetPrompt", "b", 0, false},
                        {"InTheBetPromptsHelp", "b h", 1, false},
                        {"InTheEditor", "b p", 1, false},
                        {"AtTheHoldSelection", "b 1 2", 0, false},
                        {"InTheCoachsAdvice", "b 1 1 2 3 4 5 Enter", 1, true},
                        {"InTheCoachsReport", "b q", 1, true}};
  std::vector<CloseCase> cases;
  for (const Wait& w : waits) {
    for (const bool mouse : {false, true}) {
      for (const bool coach : {false, true}) {
        if (w.coach_only && !coach) continue;
        cases.push_back(
            {std::string(w.name) + (mouse ? "_Mouse" : "_Keys") + (coach ? "_Coached" : ""),
             w.script, w.windows, mouse, coach});
      }
    }
  }
  return cases;
}

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseWhileWaiting : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseWhileWaiting, EndsTheGameWithStatus0) {
  const CloseCase& c = GetParam();
  // The limit only turns a run that never ends into a failure.
  const GameResult run =
      RunGame(c.script + " close",
              {.letters = c.coach ? std::vector<std::string>{"C"} : std::vector<std::string>{},
               .mouse = c.mouse,
               .time_limit = std::chrono::seconds(60)});
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.Int("WindowCount"), c.windows) << "the close came in another wait";
  EXPECT_EQ(run.Int("HeapBlocksInUse"), 0);
}

INSTANTIATE_TEST_SUITE_P(Game, CloseWhileWaiting, testing::ValuesIn(CloseCases()),
                         [](const auto& param_info) { return param_info.param.name; });

TEST(CutOff, WithoutTheDeckTheGameStopsHoldingNothing) {
  const GameResult run = RunGame("x", {.with_deck = false});
  EXPECT_EQ(run.status, 1) << run.stderr_text;  // a start that failed
  EXPECT_EQ(run.Int("HeapBlocksInUse"), 0);
  EXPECT_EQ(run.Int("CutOffReleases"), 0);
  EXPECT_EQ(run.Int("LastCardImage"), 0);
}

// ---- A whole game by mouse ----

TEST(MouseGame, ClicksPlayARoundAndQuit) {
  const std::string script =
      "click:560,40 "   // BEGIN
      "click:50,45 "    // bet key cap 2
      "click:60,150 "   // card 1
      "click:300,245 "  // the HOLD slot of card 3
      "click:530,270 "  // key cap 5
      "click:530,270 "  // key cap 5 again: not held after all
      "click:245,150 "  // the right edge of card 2, outside every entry: a beep
      "click:300,310 "  // ENTER
      "click:20,70";    // the bet prompt's Q key cap
  const GameResult run = RunGame(script, {.mouse = true});
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Int("MousePresent"), 1);
  EXPECT_EQ(run.Get("CommandKey"), "Q");
  EXPECT_EQ(run.Get("HoldFlags"), "1,0,1,0,0");
  EXPECT_EQ(run.Count("sound", 500), 1);
  const std::vector<int> deal = run.Array("DealOrder");
  EXPECT_NE(deal[1], 0);
  EXPECT_EQ(deal[2], 0);
  EXPECT_NE(deal[3], 0);
  EXPECT_EQ(deal[4], 0);
  EXPECT_EQ(deal[5], 0);
  ExpectCardsShown(run, {deal[1], deal[6], deal[3], deal[7], deal[8]});
  const int final_class = ClassOf(deal);
  EXPECT_EQ(run.Int("HandClass"), final_class);
  const int win = final_class == 1 ? 0 : 2 * run.Array("Multiples")[final_class - 1];
  EXPECT_EQ(run.Int("Balance"), win - 2);
  ExpectBalanceShown(run);
}

}  // namespace
}  // namespace dealwise::test
