// Closing the window ends the game cleanly wherever it waits: exit status
// 0, no sanitizer report, and the end state written as on any normal end.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "support/case_name.h"
#include "support/stalled_pipe.h"
#include "support/temp_dir.h"

namespace dealwise::e2e {
namespace {

using test::PrintTo;

// A win of 9999 units counts up for about 400 seconds.
constexpr const char* kHugeMultiple = "9999";
// About one round in five wins; this many rounds without one is so unlikely
// that it points at a fault.
constexpr int kRoundsForAWin = 80;

// Sets every payoff multiple in the editor, item by item, waiting for each
// to show in the editor's column before typing the next.
void SetEveryMultiple(GameWindow& g, const std::string& digits) {
  g.Keys({"p"});
  auto before = g.WaitFor("editor", EditorShown);
  ASSERT_TRUE(before);
  for (int item = 1; item <= 9; ++item) {
    const ScreenRect row{386, 16 + 9 * item, 410, 24 + 9 * item};
    std::vector<std::string> keys = {std::to_string(item)};
    for (char d : digits) keys.emplace_back(1, d);
    keys.emplace_back("Return");
    g.Keys(keys);
    before = g.WaitFor("item " + std::to_string(item) + " set", [&](const Frame& f) {
      return EditorShown(f) && !EditorChangeLineShown(f) && !f.SameAs(*before, row);
    });
    ASSERT_TRUE(before);
  }
  g.Keys({"Escape"});
  ASSERT_TRUE(g.WaitFor("bet prompt after the editor",
                        [](const Frame& f) { return BetPromptWaiting(f) && EditorClosed(f); }));
}

// Plays rounds of one unit without holding until a hand wins, and returns
// while its win counts up.
void PlayUntilAWinCountsUp(GameWindow& g) {
  for (int round = 1; round <= kRoundsForAWin; ++round) {
    g.Keys({"1"});
    ASSERT_TRUE(g.WaitFor("hold selection", HoldSelectionWaiting));
    g.Keys({"Return"});
    // The count-up keeps the game busy, so it is watched for.
    const auto after = g.WatchFor("the win counting up or the next bet prompt", [](const Frame& f) {
      return WinBoxShown(f) || BetPromptWaiting(f);
    });
    ASSERT_TRUE(after);
    if (WinBoxShown(*after)) return;
  }
  FAIL() << "no winning hand in " << kRoundsForAWin << " rounds";
}

// Once the title screen is up the game holds the 53 card pictures and the
// pointer's save buffer, and one saved background per open pop-up window.
constexpr int kCardPictures = 53;
constexpr int kPointerSave = 1;

struct CloseCase {
  const char* name;
  std::function<void(GameWindow&)> reach;
  int open_windows;                          // help and editor: one pop-up window
  std::map<std::string, std::string> state;  // more of the end state that shows where it was
};

class WindowClosed : public DesktopTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(WindowClosed, EndsTheGameCleanly) {
  GameWindow& g = game();
  ASSERT_NO_FATAL_FAILURE(GetParam().reach(g));
  g.RequestClose();
  const auto end = g.WaitForExit();
  ASSERT_TRUE(EndedCleanly(end, g.Output()));
  auto state = g.EndState();
  ASSERT_FALSE(state.empty()) << "no end state written";
  // Closing gave back every heap block the game held at that moment.
  const int held = kCardPictures + kPointerSave + GetParam().open_windows;
  EXPECT_EQ(state["CutOffReleases"], std::to_string(held));
  EXPECT_EQ(state["WindowCount"], std::to_string(GetParam().open_windows));
  EXPECT_EQ(state["HeapBlocksInUse"], "0");
  for (const auto& [name, value] : GetParam().state) EXPECT_EQ(state[name], value) << name;
}

// From the first bet prompt, one key to the screen that check recognises.
std::function<void(GameWindow&)> AfterKey(const std::string& key, const std::string& what,
                                          const FrameCheck& check) {
  return [=](GameWindow& g) {
    ASSERT_NO_FATAL_FAILURE(BeginGame(g));
    g.Keys({key});
    ASSERT_TRUE(g.WaitFor(what, check));
  };
}

const std::vector<CloseCase> kMoments = {
    {"title",
     [](GameWindow& g) { ASSERT_TRUE(g.WaitFor("title screen", TitleShown)); },
     0,
     {{"FirstRound", "1"}, {"CommandKey", ""}}},
    {"bet_prompt", [](GameWindow& g) { BeginGame(g); }, 0, {{"FirstRound", "1"}, {"Balance", "0"}}},
    {"hold_selection",
     AfterKey("3", "hold selection", HoldSelectionWaiting),
     0,
     {{"FirstRound", "0"}, {"CommandKey", "3"}, {"Balance", "-3"}}},
    {"help", AfterKey("h", "help", HelpShown), 1, {{"FirstRound", "1"}}},
    {"editor", AfterKey("p", "editor", EditorShown), 1, {{"FirstRound", "1"}}},
    {"win_count_up",
     [](GameWindow& g) {
       ASSERT_NO_FATAL_FAILURE(BeginGame(g));
       ASSERT_NO_FATAL_FAILURE(SetEveryMultiple(g, kHugeMultiple));
       ASSERT_NO_FATAL_FAILURE(PlayUntilAWinCountsUp(g));
     },
     0,
     // The close came within seconds of the WIN box, long before the count's end.
     {{"WinUnits", kHugeMultiple},
      {"BetUnits", "1"},
      {"Multiples", "9999,9999,9999,9999,9999,9999,9999,9999,9999"}}},
};

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, WindowClosed, testing::ValuesIn(kMoments), test::CaseName);

// F5 over and over at a printer that never reads: each print gives up
// after a fifth of a second at the earliest, so a close request waits for
// the print in hand at most, not for thirty of them line by line. However
// busy the machine, the thirty cannot all have given up by the time the
// close comes (they take six seconds at least), so the game's count of
// prints given up shows whether it waited for them.
TEST(WindowClosedWhilePrinting, EndsWithinAPrintsBudget) {
  const test::TempDir dir;
  const std::string fifo = dir.File("printer");
  const test::StalledPipe pipe(fifo);
  ASSERT_TRUE(pipe.ready());
  const Desktop desktop;
  GameWindow g(desktop, {"DEALWISE_PRINTER=" + fifo});
  ASSERT_TRUE(g.Started());
  ASSERT_NO_FATAL_FAILURE(BeginGame(g));
  g.Keys({"h"});
  ASSERT_TRUE(g.WaitFor("help", HelpShown));
  // The keys at once, so that typing them takes far less than the prints.
  g.Keys(std::vector<std::string>(30, "F5"), 0);
  const auto asked = std::chrono::steady_clock::now();
  g.RequestClose();
  const auto end = g.WaitForExit();
  const auto took = std::chrono::steady_clock::now() - asked;
  ASSERT_TRUE(EndedCleanly(end, g.Output()));
  const int given_up = std::atoi(g.EndState()["PrintsGivenUp"].c_str());
  std::cout << "closed while printing: ended "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
            << " ms after the close request, " << given_up << " prints given up\n";
  EXPECT_GE(given_up, 1) << "the printer never stalled a print";
  EXPECT_LT(given_up, 30) << "the close waited for every print";
}

}  // namespace
}  // namespace dealwise::e2e
