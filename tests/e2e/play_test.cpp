// A whole game in the real window, as a player plays it: title, two rounds
// with holds by key and by click, the help paged by key and by click, the
// payoff editor, and quitting. The cards come from the time of day, so the
// screens are checked where they do not depend on them, and the money is
// checked against the state the game writes at its end.
#include <set>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace dealwise::e2e {
namespace {

// A win counts up 40 ms a unit; the default table pays at most 200 on a bet of 2.
constexpr milliseconds kRoundLimit{30000};

// Held cards keep their pictures through the draw; every other place gets a
// different card (the eleven cards of a round are distinct).
void ExpectOnlyUnheldCardsReplaced(const Frame& dealt, const Frame& drawn,
                                   const std::set<int>& held) {
  for (int place = 1; place <= 5; ++place) {
    EXPECT_EQ(drawn.SameAs(dealt, CardArea(place)), held.count(place) == 1) << "card " << place;
  }
}

bool PromptAfterRound(const Frame& f) { return BetPromptWaiting(f) && ResultBoxFace(f); }

std::vector<int> Numbers(const std::string& list) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    out.push_back(std::stoi(list.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

using PlayedGame = DesktopTest;

TEST_F(PlayedGame, TwoRoundsHelpAndEditorByKeysAndClicksThenQuit) {
  GameWindow& g = game();
  ASSERT_NO_FATAL_FAILURE(BeginGame(g));

  // Round 1: a bet of 2 by key, card 1 held by key and card 3 by a click on it.
  g.Keys({"2"});
  const auto dealt = g.WaitFor("hold selection, round 1", HoldSelectionWaiting);
  ASSERT_TRUE(dealt);
  EXPECT_TRUE(BetShown(*dealt));
  EXPECT_EQ(BalanceTextColour(*dealt), kLightRed) << "2 units behind after the bet";
  for (int place = 1; place <= 5; ++place) EXPECT_FALSE(HoldLabelShown(*dealt, place));
  g.Keys({"1"});
  ASSERT_TRUE(g.WaitFor("HOLD on card 1", [](const Frame& f) { return HoldLabelShown(f, 1); }));
  ASSERT_TRUE(g.Click(300, 185));
  const auto held = g.WaitFor("HOLD on cards 1 and 3", [](const Frame& f) {
    return HoldLabelShown(f, 1) && HoldLabelShown(f, 3);
  });
  ASSERT_TRUE(held);
  for (int place : {2, 4, 5}) EXPECT_FALSE(HoldLabelShown(*held, place)) << "card " << place;

  g.Keys({"Return"});
  const auto paid = g.WaitFor("bet prompt after round 1", PromptAfterRound, kRoundLimit);
  ASSERT_TRUE(paid);
  ExpectOnlyUnheldCardsReplaced(*dealt, *paid, {1, 3});
  const int result1 = *ResultBoxFace(*paid);
  EXPECT_EQ(WinBoxShown(*paid), result1 == kGreen);
  // A loss leaves the player 2 behind; every win pays at least the bet back.
  if (result1 == kRed) {
    EXPECT_EQ(BalanceTextColour(*paid), kLightRed);
  } else {
    EXPECT_NE(BalanceTextColour(*paid), kLightRed);
  }

  // Help: page down by key, by a click on the page-down key cap, up by key.
  g.Keys({"h"});
  const auto page1 = g.WaitFor("help, page 1", HelpShown);
  ASSERT_TRUE(page1);
  g.Keys({"Next"});
  const auto page2 = g.WaitFor(
      "help, page 2", [&](const Frame& f) { return HelpShown(f) && !f.SameAs(*page1, kHelpText); });
  ASSERT_TRUE(page2);
  ASSERT_TRUE(g.Click(407, 100));
  ASSERT_TRUE(g.WaitFor("help, page 3", [&](const Frame& f) {
    return HelpShown(f) && !f.SameAs(*page1, kHelpText) && !f.SameAs(*page2, kHelpText);
  }));
  g.Keys({"Prior"});
  ASSERT_TRUE(g.WaitFor("help, back on page 2",
                        [&](const Frame& f) { return f.SameAs(*page2, kHelpText); }));
  g.Keys({"Escape"});
  const auto after_help = g.WaitFor("bet prompt after help", BetPromptWaiting);
  ASSERT_TRUE(after_help);
  EXPECT_TRUE(after_help->SameAs(*paid, {175, 9, 430, 130})) << "what lay under the help window";

  // Editor: item 1 (the low pair) set to 5.
  constexpr ScreenRect kEditorItem1{386, 25, 410, 33};
  g.Keys({"p"});
  const auto editor = g.WaitFor("editor", EditorShown);
  ASSERT_TRUE(editor);
  g.Keys({"1"});
  ASSERT_TRUE(g.WaitFor("editor's change line", EditorChangeLineShown));
  g.Keys({"5"});
  ASSERT_TRUE(g.WaitFor("editor's entry", EditorEntryShown));
  g.Keys({"Return"});
  const auto changed = g.WaitFor("item 1 changed", [&](const Frame& f) {
    return EditorShown(f) && !EditorChangeLineShown(f) && !f.SameAs(*editor, kEditorItem1);
  });
  ASSERT_TRUE(changed);
  g.Keys({"Escape"});
  const auto edited = g.WaitFor("bet prompt after the editor", [](const Frame& f) {
    return BetPromptWaiting(f) && EditorClosed(f);
  });
  ASSERT_TRUE(edited);
  // The payoff column now pays item 1 for a bet of 1: the editor's new value.
  EXPECT_TRUE(edited->SameAs(*changed, {596, 25, 620, 33}, 386 - 596, 0));

  // Round 2: a bet of 1, card 5 held and the draw, all by clicks.
  ASSERT_TRUE(g.Click(22, 46));
  const auto dealt2 = g.WaitFor("hold selection, round 2", HoldSelectionWaiting);
  ASSERT_TRUE(dealt2);
  ASSERT_TRUE(g.Click(538, 274));
  ASSERT_TRUE(g.WaitFor("HOLD on card 5", [](const Frame& f) { return HoldLabelShown(f, 5); }));
  ASSERT_TRUE(g.Click(330, 320));
  const auto paid2 = g.WaitFor("bet prompt after round 2", PromptAfterRound, kRoundLimit);
  ASSERT_TRUE(paid2);
  ExpectOnlyUnheldCardsReplaced(*dealt2, *paid2, {5});
  const int result2 = *ResultBoxFace(*paid2);

  g.Keys({"q"});
  const auto end = g.WaitForExit();
  ASSERT_TRUE(EndedCleanly(end, g.Output()));

  auto state = g.EndState();
  ASSERT_FALSE(state.empty()) << "no end state written";
  EXPECT_EQ(state["Multiples"], "5,2,3,4,6,9,25,50,100");
  EXPECT_EQ(state["HoldFlags"], "0,0,0,0,1");
  EXPECT_EQ(state["CommandKey"], "Q");
  EXPECT_EQ(state["FirstRound"], "0");
  EXPECT_EQ(state["WindowCount"], "0");
  const std::vector<int> multiples = Numbers(state["Multiples"]);
  const int hand2 = std::stoi(state["HandClass"]);
  const int win2 = std::stoi(state["WinUnits"]);
  const int balance = std::stoi(state["Balance"]);
  EXPECT_EQ(result2 == kRed, hand2 == 1);
  EXPECT_EQ(win2, hand2 == 1 ? 0 : multiples[static_cast<size_t>(hand2 - 2)]) << "bet of 1";
  // Balance = -2 + win1 - 1 + win2, and round 1 was paid from the default table.
  const int win1 = balance + 3 - win2;
  const std::set<int> default_wins_of_2 = {2, 4, 6, 8, 12, 18, 50, 100, 200};
  if (result1 == kRed) {
    EXPECT_EQ(win1, 0);
  } else {
    EXPECT_EQ(default_wins_of_2.count(win1), 1u) << "round 1 paid " << win1;
  }
  const int balance_colour = balance < 0 ? kLightRed : balance > 0 ? kLightGreen : kWhite;
  EXPECT_EQ(BalanceTextColour(*paid2), balance_colour) << "balance " << balance;
}

}  // namespace
}  // namespace dealwise::e2e
