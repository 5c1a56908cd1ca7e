// Storms of random keys, mouse moves, presses and clicks through every screen
// of the whole game. However it is abused, the game never crashes or hangs,
// keeps its window count within 0..5 and gives back every heap block, at the
// end of the storm and wherever the storm is cut off.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mouse/mouse_screens.h"
#include "storm_run.h"
#include "storm_script.h"
#include "support/case_name.h"

namespace dealwise::test {
namespace {

constexpr int kCardImages = 53;  // codes 0 to 52
constexpr int kMaxWindows = 5;

std::vector<int> Numbers(const std::string& list) {
  std::vector<int> numbers;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) numbers.push_back(std::stoi(item));
  return numbers;
}

bool Holds(const PointerPlace& place, int x, int y) {
  return place.min_x <= x && x <= place.max_x && place.min_y <= y && y <= place.max_y;
}

// The game state the storm left must still be one the game can be in.
void ExpectPlausibleGame(const StormRun& run) {
  EXPECT_GE(run.Int("BetUnits"), 0);
  EXPECT_LE(run.Int("BetUnits"), 5);
  EXPECT_GE(run.Int("HandClass"), 0);
  EXPECT_LE(run.Int("HandClass"), 10);
  const std::string low_pair = run.state.at("LowPairName");
  EXPECT_TRUE(low_pair == "Jacks" || low_pair == "Tens") << low_pair;
  // The editor takes at most four digits.
  for (int multiple : Numbers(run.state.at("Multiples"))) {
    EXPECT_GE(multiple, 0);
    EXPECT_LE(multiple, 9999);
  }
  const std::vector<int> deal = Numbers(run.state.at("DealOrder"));
  EXPECT_EQ(deal.size(), 11u);
  std::set<int> cards;
  for (int code : deal) {
    EXPECT_GE(code, 0);
    EXPECT_LE(code, 52);
    if (code != 0) {
      EXPECT_TRUE(cards.insert(code).second) << "card " << code << " dealt twice";
    }
  }
  for (int flag : Numbers(run.state.at("HoldFlags"))) EXPECT_TRUE(flag == 0 || flag == 1);
}

// What every end must leave, by quitting or cut off where the script ran out.
void ExpectSoundEnd(const StormRun& run) {
  ASSERT_FALSE(run.hung) << "the game hung and was killed";
  ASSERT_TRUE(run.exited) << "the game died of signal " << run.status << ":\n" << run.stderr_text;
  EXPECT_EQ(run.stderr_text.find("Sanitizer"), std::string::npos) << run.stderr_text;
  EXPECT_EQ(run.stderr_text.find("runtime error"), std::string::npos) << run.stderr_text;
  ASSERT_TRUE(run.status == 0 || run.status == 3) << "exit " << run.status << ":\n"
                                                  << run.stderr_text;
  EXPECT_EQ(run.stderr_text, run.status == 3 ? "input script ended\n" : "");

  const int windows = run.Int("WindowCount");
  EXPECT_GE(windows, 0);
  EXPECT_LE(windows, kMaxWindows);
  // Only the help and the editor open windows, and each keeps the pointer in
  // its own place while it waits: an open window anywhere else was left open.
  if (windows > 0 && run.Int("MousePresent") == 1) {
    const int x = run.Int("PointerX");
    const int y = run.Int("PointerY");
    EXPECT_TRUE(Holds(HelpWindowMouse.place, x, y) || Holds(EditorMouse.place, x, y))
        << windows << " window(s) open with the pointer at " << x << "," << y;
  }
  EXPECT_EQ(run.Int("HeapBlocksInUse"), 0);
  EXPECT_EQ(run.Int("HeapBytesInUse"), 0);
  EXPECT_EQ(run.Int("PointerSaveHeld"), 0);
  EXPECT_EQ(run.Int("LastCardImage"), 0);
  if (run.status == 0) {
    // The game's own way out gave everything back itself; no window was open.
    EXPECT_EQ(run.Int("CutOffReleases"), 0);
    EXPECT_EQ(windows, 0);
  } else {
    // Cut off while waiting: the pointer's save buffer, the pictures and one
    // saved screen for each open window were still taken.
    EXPECT_EQ(run.Int("CutOffReleases"), 1 + kCardImages + windows);
  }
  ExpectPlausibleGame(run);
}

struct StormCase {
  std::string name;
  StormPlan plan;
  std::vector<std::string> letters;  // the game's command line
  int cuts;  // runs of the storm cut off at random places, besides the whole storm
};

void PrintTo(const StormCase& c, std::ostream* out) {
  *out << c.name << " (seed " << c.plan.seed << ", " << c.plan.events << " events)";
}

// The storms that cannot quit: each must use up its whole script. The last
// few start with the gray look, sound on or tens or better.
std::vector<StormCase> EndlessStorms() {
  const std::vector<std::vector<std::string>> letters = {{}, {}, {}, {},    {},     {},
                                                         {}, {}, {}, {"g"}, {"st"}, {"tg"}};
  std::vector<StormCase> cases;
  for (uint32_t seed = 1; seed <= letters.size(); ++seed) {
    cases.push_back({"Mouse" + std::to_string(seed),
                     {.seed = seed, .events = 10000, .quits_from = -1, .mouse = true},
                     letters[seed - 1],
                     3});
  }
  return cases;
}

// Keeps the script of a storm that failed beside the test, to be played again.
class ScriptKeeper {
 public:
  ScriptKeeper(std::string name, std::string script)
      : name_(std::move(name)), script_(std::move(script)) {}
  ~ScriptKeeper() {
    if (!testing::Test::HasFailure()) return;
    const std::string file = "storm-" + name_ + ".txt";
    std::ofstream(file) << script_;
    std::cerr << "the storm's script is kept in " << file << "\n";
  }
  ScriptKeeper(const ScriptKeeper&) = delete;
  ScriptKeeper& operator=(const ScriptKeeper&) = delete;

 private:
  std::string name_;
  std::string script_;
};

class EndlessStorm : public testing::TestWithParam<StormCase> {};

TEST_P(EndlessStorm, UsesUpItsScriptAndEndsSoundWhereverItIsCutOff) {
  const StormCase& c = GetParam();
  const Storm storm = MakeStorm(c.plan);
  const std::string script = storm.Script();
  ScriptKeeper keeper(c.name, script);
  const StormSetup setup{.mouse = c.plan.mouse, .letters = c.letters};

  const StormRun whole = RunStorm(script, setup);
  ExpectSoundEnd(whole);
  if (HasFatalFailure()) return;
  EXPECT_EQ(whole.status, 3) << "a storm without quits ended the game";
  // It went everywhere: rounds were dealt, the help was printed from, and
  // the editor changed a multiple.
  EXPECT_NE(whole.state.at("DealOrder"), "0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_GT(whole.printed_bytes, 0u);
  EXPECT_NE(whole.state.at("Multiples"), "1,2,3,4,6,9,25,50,100");

  // Cut off at random places, the ends show the game in mid-storm.
  std::mt19937 pick(c.plan.seed);
  std::uniform_int_distribution<size_t> where(1, storm.tokens.size() - 1);
  for (int i = 0; i < c.cuts; ++i) {
    const size_t count = where(pick);
    SCOPED_TRACE("cut after " + std::to_string(count) + " of its tokens");
    const StormRun cut = RunStorm(storm.Script(count), setup);
    ExpectSoundEnd(cut);
    if (HasFatalFailure()) return;
    EXPECT_EQ(cut.status, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Storm, EndlessStorm, testing::ValuesIn(EndlessStorms()), test::CaseName);

// Where a quitting game left from, told by the state it ended in.
enum class WayOut { Title, BetPrompt, HoldSelection };

WayOut WayOutOf(const StormRun& run) {
  if (run.state.at("CommandKey").empty()) return WayOut::Title;  // no bet prompt ever ran
  // The hold selection turns its quit into Esc; the bet prompt turns Esc into Q.
  return run.Int("LastKey") == 27 ? WayOut::HoldSelection : WayOut::BetPrompt;
}

// Storms that end the game by quitting, run one after another from
// consecutive seeds. With a mouse they play a long while before their quits
// start; without one, Esc is also the way out of the windows, so they quit
// early, the title screen included.
struct QuittingBatch {
  const char* name;
  uint32_t first_seed;
  int storms;
  StormPlan plan;  // for every seed
  std::set<WayOut> ways_out;
};

void PrintTo(const QuittingBatch& b, std::ostream* out) {
  *out << b.name << " (seeds " << b.first_seed << " to " << b.first_seed + b.storms - 1 << ")";
}

class QuittingStorms : public testing::TestWithParam<QuittingBatch> {};

TEST_P(QuittingStorms, EndTheGameByItsOwnWayOutFromEveryScreenThatQuits) {
  const QuittingBatch& b = GetParam();
  std::set<WayOut> ways_out;
  for (uint32_t seed = b.first_seed; seed < b.first_seed + b.storms; ++seed) {
    StormPlan plan = b.plan;
    plan.seed = seed;
    const std::string script = MakeStorm(plan).Script();
    ScriptKeeper keeper(std::string(b.name) + "-" + std::to_string(seed), script);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const StormRun run = RunStorm(script, {.mouse = plan.mouse});
    ExpectSoundEnd(run);
    if (HasFatalFailure()) return;
    ASSERT_EQ(run.status, 0) << "the storm was meant to quit before its script ran out";
    ways_out.insert(WayOutOf(run));
  }
  EXPECT_EQ(ways_out, b.ways_out) << "not every screen that quits was quit from";
}

INSTANTIATE_TEST_SUITE_P(
    Storm, QuittingStorms,
    testing::Values(QuittingBatch{"Mouse",
                                  101,
                                  12,
                                  {.events = 5000, .quits_from = 2000, .mouse = true},
                                  {WayOut::BetPrompt, WayOut::HoldSelection}},
                    QuittingBatch{"Keys",
                                  201,
                                  12,
                                  {.events = 3000, .quits_from = 0, .mouse = false},
                                  {WayOut::Title, WayOut::BetPrompt, WayOut::HoldSelection}}),
    test::CaseName);

// ---- The scripts themselves ----

TEST(StormScript, IsTheSameForTheSameSeedAndDiffersForAnother) {
  const StormPlan plan{.seed = 7, .events = 2000, .quits_from = 1000, .mouse = true};
  EXPECT_EQ(MakeStorm(plan).Script(), MakeStorm(plan).Script());
  StormPlan other = plan;
  other.seed = 8;
  EXPECT_NE(MakeStorm(plan).Script(), MakeStorm(other).Script());
}

TEST(StormScript, TheEndlessStormsTogetherSendOverOneHundredThousandEvents) {
  int events = 0;
  for (const StormCase& c : EndlessStorms()) events += MakeStorm(c.plan).events;
  EXPECT_GE(events, 100000);
}

}  // namespace
}  // namespace dealwise::test
