// The bet prompt on the drawn table, run headless with scripted keys and
// clicks: what each key and click does to the game state, what it sounds, and
// what the table shows afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/graph/graph.h"
#include "platform/heap_budget.h"
#include "rules/game_state.h"
#include "rules/init_game.h"
#include "screens/bet_prompt.h"
#include "screens/table_layout.h"
#include "support/case_name.h"
#include "table_fixture.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/text_utils.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

const std::vector<TraceStep> kErrorBeep = {
    {"sound", 500}, {"delay", 5}, {"sound", 400}, {"delay", 5}, {"sound", 300}, {"delay", 5},
    {"sound", 200}, {"delay", 5}, {"sound", 100}, {"delay", 5}, {"nosound", 0}};
const std::vector<TraceStep> kCountTick = {
    {"sound", 700}, {"delay", 10}, {"sound", 1400}, {"delay", 10}, {"nosound", 0}};
// One step of the bet counting up: the number stands this long.
const std::vector<TraceStep> kCountStep = {{"delay", 40}};

// How often the cue sounds in the trace, one after another without overlap.
int Occurrences(const std::vector<TraceStep>& steps, const std::vector<TraceStep>& cue) {
  int found = 0;
  for (size_t i = 0; i + cue.size() <= steps.size();) {
    if (std::equal(cue.begin(), cue.end(), steps.begin() + static_cast<std::ptrdiff_t>(i))) {
      ++found;
      i += cue.size();
    } else {
      ++i;
    }
  }
  return found;
}

int At(const ScreenPixels& shot, int x, int y) {
  return shot[static_cast<size_t>(y * platform::kScreenWidth + x)];
}

// Whether the pixels of the colour inside the area are exactly those of the
// texts, drawn in the 8 x 8 font.
testing::AssertionResult ShowsTexts(const ScreenPixels& shot, const Box& area, int colour,
                                    const std::vector<TextAt>& texts) {
  platform::ResetGraphicsKernel();
  const PixelSet want = TextPixels(texts, area);
  int missing = 0, extra = 0;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) {
      const bool ink = want.count({x, y}) != 0;
      const bool coloured = At(shot, x, y) == colour;
      missing += ink && !coloured;
      extra += !ink && coloured;
    }
  if (missing == 0 && extra == 0) return testing::AssertionSuccess();
  std::string names;
  for (const TextAt& t : texts) names += " \"" + t.text + "\"";
  return testing::AssertionFailure()
         << "in " << area << " colour " << colour << ":" << names << ": " << missing
         << " pixels missing, " << extra << " too many";
}

// Whether the area holds nothing but the colour.
testing::AssertionResult Plain(const ScreenPixels& shot, const Box& area, int colour) {
  int other = 0;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) other += At(shot, x, y) != colour;
  if (other == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << other << " pixels in " << area << " are not colour " << colour;
}

// Whether two screens agree inside the area (the whole screen by default).
testing::AssertionResult Same(const ScreenPixels& a, const ScreenPixels& b,
                              const Box& area = {0, 0, 639, 349}) {
  int differ = 0;
  Box where;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (At(a, x, y) != At(b, x, y)) {
        ++differ;
        where.x1 = std::min(where.x1, x), where.y1 = std::min(where.y1, y);
        where.x2 = std::max(where.x2, x), where.y2 = std::max(where.y2, y);
      }
  if (differ == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differ << " pixels differ, within " << where;
}

// A sunken key cap with a black face and a yellow caption at the top left,
// drawn alone: the reference for the PLACE BET cap and the two modes.
ScreenPixels ModeCapAlone(const std::string& caption) {
  platform::ResetGraphicsKernel();
  DrawKeyCap(10, 9, 5, DarkGray, White, Black, Yellow, caption);
  return CopyScreen();
}
const Box kModeCap = {10, 9, 163, 31};

// The payoff column's header and payouts for the bet, from the multiples now set.
std::vector<TextAt> ColumnTexts(int bet) {
  std::vector<TextAt> texts = {{"OF: " + IntToText(bet), 620, 19, RightText}};
  for (int i = 1; i <= 9; ++i) {
    texts.push_back(
        {IntToText(Multiples[static_cast<size_t>(i)] * bet), 620, 9 * i + 20, RightText});
  }
  return texts;
}
const Box kColumn = {585, 14, 623, 104};

struct PromptSetup {
  std::vector<std::string> params;  // the command line
  bool mouse = false;
  uint32_t heap_bytes = 450000;
  // Paints and sets what the last round left, just before the prompt.
  std::function<void()> last_round;
};

PromptSetup WithParams(std::vector<std::string> params) {
  PromptSetup setup;
  setup.params = std::move(params);
  return setup;
}

struct PromptRun {
  int exit_code = -1;
  ScreenPixels shot{};           // the screen as the run ended
  std::vector<TraceStep> steps;  // what the prompt sounded and waited
  size_t heap_blocks = 0;        // taken during the run and not given back
};

class BetPromptTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    MousePresent = false;
    MouseCommand = false;
    PointerSave = nullptr;  // a buffer of an earlier run is gone with its heap
    LastKey = 0;
    CommandKey = "";
  }

  // Starts the game from the command line, draws the table as the game does
  // before the first round, and runs the prompt on it.
  static PromptRun RunPrompt(const std::string& script, const PromptSetup& setup = {}) {
    PromptRun run;
    platform::Options options = HeadlessOptions(script);
    options.params = setup.params;
    options.mouse = setup.mouse;
    options.heap_bytes = setup.heap_bytes;
    run.exit_code = RunHeadless(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      InitGame();
      DrawTable();
      DrawPayoffColumn(1, 585, 38, 14, 0);
      MousePresent = false;
      if (setup.mouse) {
        MouseButtons = 0, MouseNewX = 0, MouseNewY = 0;
        PointerX = 0, PointerY = 0, LastButtons = 0;
        AllocatePointerSave();
        MousePresent = MouseReset() == -1;
        EXPECT_TRUE(MousePresent);
      }
      if (setup.last_round) setup.last_round();
      platform::ClearTrace();
      // Kept however the run ends, also inside a window when the script is used up.
      struct Ending {
        PromptRun& run;
        ~Ending() {
          run.shot = CopyScreen();
          run.steps = TraceSteps();
          FreePointerSave();
        }
      } ending{run};
      BetPrompt();
    });
    run.heap_blocks = platform::HeapBlocksInUse();
    return run;
  }
};

// ---------------------------------------------------------------------------
// Keys at the prompt.

// A script for the prompt, typed or clicked, and where it leaves the game.
struct InputCase {
  const char* name;
  bool mouse;
  std::vector<std::string> params;
  const char* script;
  const char* command_key;
  int bet_units;
  const char* low_pair;
  bool sound_on;
  int error_beeps;
};
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class PromptInput : public BetPromptTest, public testing::WithParamInterface<InputCase> {};

TEST_P(PromptInput, StateSoundsAndTheBetLabel) {
  const InputCase& c = GetParam();
  PromptSetup setup = WithParams(c.params);
  setup.mouse = c.mouse;
  const PromptRun run = RunPrompt(c.script, setup);

  ASSERT_EQ(run.exit_code, 0) << "the prompt did not return";
  EXPECT_EQ(CommandKey.str(), c.command_key);
  EXPECT_EQ(BetUnits, c.bet_units);
  EXPECT_EQ(Balance, -c.bet_units) << "only a bet is charged";
  EXPECT_EQ(LowPairName.str(), c.low_pair);
  EXPECT_EQ(SoundOn, c.sound_on);
  EXPECT_EQ(Occurrences(run.steps, kErrorBeep), c.error_beeps);
  EXPECT_EQ(Occurrences(run.steps, kCountStep), c.bet_units) << "one step per unit bet";
  EXPECT_EQ(Occurrences(run.steps, kCountTick), c.sound_on ? c.bet_units : 0);
  EXPECT_EQ(run.heap_blocks, 0u) << "a window was left open";

  // "BET  =" replaces the caption; a bet stands counted up beside it.
  const Box label = {16, 15, 150, 24};
  EXPECT_TRUE(ShowsTexts(run.shot, label, White, {{"BET  =", 46, 21}}));
  std::vector<TextAt> count;
  if (c.bet_units > 0) count.push_back({IntToText(c.bet_units), 116, 21});
  EXPECT_TRUE(ShowsTexts(run.shot, label, Yellow, count));
}

const std::vector<std::string> kTens = {"T"};
const std::vector<std::string> kSound = {"S"};

INSTANTIATE_TEST_SUITE_P(
    Keys, PromptInput,
    testing::Values(
        InputCase{"bet_one", false, {}, "1", "1", 1, "Jacks", false, 0},
        InputCase{"bet_five", false, {}, "5", "5", 5, "Jacks", false, 0},
        InputCase{"quit_q", false, {}, "Q", "Q", 0, "Jacks", false, 0},
        InputCase{"quit_lower_q", false, {}, "q", "Q", 0, "Jacks", false, 0},
        InputCase{"quit_esc", false, {}, "Esc", "Q", 0, "Jacks", false, 0},
        InputCase{"wrong_keys_beep", false, {}, "0 6 x Enter Space 3", "3", 3, "Jacks", false, 5},
        InputCase{"j_while_jacks", false, {}, "J 2", "2", 2, "Jacks", false, 1},
        InputCase{"lower_j_while_jacks", false, {}, "j 2", "2", 2, "Jacks", false, 1},
        InputCase{"t_sets_tens", false, {}, "T 2", "2", 2, "Tens", false, 0},
        InputCase{"lower_t_sets_tens", false, {}, "t 2", "2", 2, "Tens", false, 0},
        InputCase{"t_while_tens", false, kTens, "T 2", "2", 2, "Tens", false, 1},
        InputCase{"j_sets_jacks", false, kTens, "J 2", "2", 2, "Jacks", false, 0},
        InputCase{"t_then_j", false, {}, "T J 4", "4", 4, "Jacks", false, 0},
        InputCase{"sound_on", false, {}, "S 3", "3", 3, "Jacks", true, 0},
        InputCase{"sound_twice", false, {}, "S s 3", "3", 3, "Jacks", false, 0},
        InputCase{"sound_off", false, kSound, "S 2", "2", 2, "Jacks", false, 0},
        InputCase{"sound_left_on", false, kSound, "2", "2", 2, "Jacks", true, 0},
        InputCase{"help_then_bet", false, {}, "H Esc 4", "4", 4, "Jacks", false, 0},
        InputCase{"lower_h_then_bet", false, {}, "h Esc 1", "1", 1, "Jacks", false, 0},
        InputCase{"payoff_then_bet", false, {}, "P Esc 3", "3", 3, "Jacks", false, 0},
        InputCase{"up_arrow_is_h", false, {}, "Up Esc 2", "2", 2, "Jacks", false, 1},
        InputCase{"down_arrow_is_p", false, {}, "Down Esc 2", "2", 2, "Jacks", false, 1},
        InputCase{"page_down_is_q", false, {}, "PgDn", "Q", 0, "Jacks", false, 1},
        InputCase{"delete_is_s", false, {}, "Del 5", "5", 5, "Jacks", true, 1},
        InputCase{"left_arrow_beeps_twice", false, {}, "Left 1", "1", 1, "Jacks", false, 2},
        InputCase{"f1_beeps_twice", false, {}, "F1 1", "1", 1, "Jacks", false, 2}),
    test::CaseName);

// ---------------------------------------------------------------------------
// A bet placed.

TEST_F(BetPromptTest, BetOfFourIsCountedChargedAndShownInTheColumn) {
  const PromptRun before = RunPrompt("");
  const PromptRun run = RunPrompt("4");
  ASSERT_EQ(run.exit_code, 0);

  // Four steps of 40 ms, the number standing 1, 2, 3, then 4 for good.
  EXPECT_EQ(run.steps, std::vector<TraceStep>(4, {"delay", 40}));
  EXPECT_EQ(Balance, -4);

  // The marks of the rounds are gone: both rows but the Q key cap, which stays
  // as the hold selection's quit button.
  EXPECT_TRUE(Plain(run.shot, {8, 34, 165, 59}, LightBlue));
  EXPECT_TRUE(Plain(run.shot, {38, 34, 165, 84}, LightBlue));
  EXPECT_TRUE(Same(run.shot, before.shot, {8, 60, 37, 84}));
  EXPECT_TRUE(Same(run.shot, before.shot, {219, 9, 419, 89})) << "the help box stays";

  EXPECT_TRUE(ShowsTexts(run.shot, {16, 15, 150, 24}, Yellow, {{"4", 116, 21}}));
  EXPECT_TRUE(ShowsTexts(run.shot, {15, 326, 190, 334}, LightRed,
                         {{"BEHIND BY 4 UNITS", 100, 330, CenterText}}));
  EXPECT_TRUE(ShowsTexts(run.shot, kColumn, White, ColumnTexts(4)));
}

// The charge stops at the bottom of the balance's 32 bits, as a payout stops
// at the top, instead of wrapping over to a huge lead.
TEST_F(BetPromptTest, BetChargeStopsAtTheLowestBalance) {
  PromptSetup setup;
  setup.last_round = [] { Balance = INT32_MIN + 2; };
  const PromptRun run = RunPrompt("5", setup);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(Balance, INT32_MIN);
  EXPECT_TRUE(ShowsTexts(run.shot, {15, 326, 190, 334}, LightRed,
                         {{"BEHIND BY 2147483648 UNITS", 100, 330, CenterText}}));
}

TEST_F(BetPromptTest, BetAfterChangingAMultipleUsesTheNewMultiple) {
  const PromptRun run = RunPrompt("P 1 7 Enter Esc 2");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(Multiples[1], 7);
  EXPECT_EQ(BetUnits, 2) << "the editor's bet of 1 does not stay";
  EXPECT_EQ(Balance, -2);
  EXPECT_EQ(run.heap_blocks, 0u);
  EXPECT_TRUE(ShowsTexts(run.shot, kColumn, White, ColumnTexts(2)));
}

// ---------------------------------------------------------------------------
// The prompt while it waits.

struct WaitCase {
  const char* name;
  std::vector<std::string> params;
  const char* script;  // used up while the prompt waits
  uint8_t back_colour;
  const char* sound_text;
  char switch_letter;
  const char* low_pair_label;
  int error_beeps;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class WaitingPrompt : public BetPromptTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingPrompt, ShowsTheBetPanelAndTheHelpBox) {
  const WaitCase& c = GetParam();
  const PromptRun run = RunPrompt(c.script, WithParams(c.params));
  ASSERT_EQ(run.exit_code, 3) << "the prompt should still be waiting";
  EXPECT_EQ(Occurrences(run.steps, kErrorBeep), c.error_beeps);
  EXPECT_TRUE(run.steps.size() == static_cast<size_t>(c.error_beeps) * kErrorBeep.size())
      << "nothing but beeps sounds while the prompt waits";

  // The ten small key caps, each raised light gray on a black backing, with
  // gaps of the table between them. The live screen is still the run's.
  for (int i = 0; i <= 4; ++i) {
    for (int y : {36, 62}) {
      ExpectPanel(32 * i + 10, y, 25, 20, White, DarkGray, LightGray, Black);
      EXPECT_TRUE(Plain(run.shot, {32 * i + 8, y - 2, 32 * i + 37, y - 1}, Black));
      if (i < 4) {
        EXPECT_TRUE(Plain(run.shot, {32 * i + 38, y - 2, 32 * i + 39, y + 22}, c.back_colour));
      }
    }
  }
  ExpectPanel(219, 9, 200, 80, DarkGray, White, Black, c.back_colour);

  EXPECT_TRUE(Same(run.shot, ModeCapAlone("    PLACE BET    "), kModeCap));
  for (int i = 0; i <= 4; ++i) {
    const Box first_face = {32 * i + 15, 41, 32 * i + 30, 51};
    EXPECT_TRUE(ShowsTexts(run.shot, first_face, Black,
                           {{std::string(1, char('1' + i)), 32 * i + 18, 47}}));
  }
  const std::string letters = std::string("QHPS") + c.switch_letter;
  for (int i = 0; i <= 4; ++i) {
    const Box second_face = {32 * i + 15, 67, 32 * i + 30, 77};
    EXPECT_TRUE(
        ShowsTexts(run.shot, second_face, Black, {{letters.substr(i, 1), 32 * i + 19, 73}}));
  }
  EXPECT_EQ(CommandLetters[5].str(), std::string(1, c.switch_letter));

  const std::string switch_line =
      c.switch_letter == 'T' ? "T - Set Tens or Better" : "J - Set Jacks or Better";
  EXPECT_TRUE(ShowsTexts(run.shot, {224, 14, 414, 84}, White,
                         {{"Hit 1-5 to Bet", 226, 20},
                          {"------ OR ------", 226, 30},
                          {"Q (or Esc) - Quit", 226, 40},
                          {"H - Help", 226, 50},
                          {"P - Payoff Multiples", 226, 60},
                          {"S - Sound  [now", 226, 70},
                          {c.sound_text, 355, 70},
                          {switch_line, 226, 80}}));
  EXPECT_TRUE(ShowsTexts(run.shot, {450, 25, 580, 31}, White, {{c.low_pair_label, 450, 29}}));
}

INSTANTIATE_TEST_SUITE_P(
    BetPrompt, WaitingPrompt,
    testing::Values(
        WaitCase{"fresh", {}, "", LightBlue, "Off]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"gray_table", {"G"}, "", LightGray, "Off]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"started_tens_with_sound", {"ST"}, "", LightBlue, "On]", 'J', "TENS OR BETTER", 0},
        WaitCase{"sound_switched_on", {}, "S", LightBlue, "On]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"sound_switched_twice", {}, "S S", LightBlue, "Off]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"sound_switched_off", {"S"}, "s", LightBlue, "Off]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"tens_set", {}, "T", LightBlue, "Off]", 'J', "TENS OR BETTER", 0},
        WaitCase{"tens_and_back", {}, "T J", LightBlue, "Off]", 'T', "JACKS OR BETTER", 0},
        WaitCase{"j_while_jacks", {}, "J", LightBlue, "Off]", 'T', "JACKS OR BETTER", 1},
        WaitCase{"t_while_tens", {"T"}, "t", LightBlue, "Off]", 'J', "TENS OR BETTER", 1},
        WaitCase{"gray_tens_set", {"G"}, "T", LightGray, "Off]", 'J', "TENS OR BETTER", 0}),
    test::CaseName);

// Commands that change nothing for good leave the table exactly as the fresh
// prompt showed it: the help window and the editor put back or redraw all they
// covered, and the pointer comes back to its start place.
struct RoundTripCase {
  const char* name;
  bool mouse;
  const char* script;
  int error_beeps;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.name << " \"" << c.script << '"';
}

class CommandRoundTrip : public BetPromptTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(CommandRoundTrip, LeavesTheTableAsTheFreshPrompt) {
  const RoundTripCase& c = GetParam();
  PromptSetup setup;
  setup.mouse = c.mouse;
  const PromptRun fresh = RunPrompt("", setup);
  const PromptRun run = RunPrompt(c.script, setup);
  ASSERT_EQ(run.exit_code, 3) << "the prompt should still be waiting";
  EXPECT_EQ(Occurrences(run.steps, kErrorBeep), c.error_beeps);
  EXPECT_EQ(BetUnits, 1);
  EXPECT_EQ(Balance, 0);
  EXPECT_TRUE(Same(run.shot, fresh.shot));
}

INSTANTIATE_TEST_SUITE_P(
    BetPrompt, CommandRoundTrip,
    testing::Values(
        RoundTripCase{"help", false, "H Esc", 0},
        RoundTripCase{"help_paged", false, "H PgDn PgDn Esc", 0},
        RoundTripCase{"payoff_editor", false, "P Esc", 0},
        RoundTripCase{"payoff_editor_entry_dropped", false, "P 3 1 2 Esc", 0},
        RoundTripCase{"up_arrow_help", false, "Up Esc", 1},
        RoundTripCase{"down_arrow_editor", false, "Down Esc", 1},
        RoundTripCase{"sound_twice", false, "S S", 0},
        RoundTripCase{"tens_and_back", false, "T J", 0},
        RoundTripCase{"refused_keys", false, "J x 9 Enter", 4},
        RoundTripCase{"mouse_fresh", true, "", 0},
        RoundTripCase{"mouse_help", true, "click:52,70 click:407,65", 0},
        RoundTripCase{"mouse_editor", true, "click:84,70 click:270,320", 0},
        RoundTripCase{"mouse_help_key", true, "H Esc", 0},
        RoundTripCase{"mouse_editor_key", true, "P Esc", 0},
        RoundTripCase{"mouse_sound_twice", true, "click:115,70 click:115,70 move:156,50", 0},
        RoundTripCase{"mouse_switch_twice", true, "click:150,70 click:150,70 move:156,50", 0},
        RoundTripCase{"mouse_gaps", true, "click:38,45 click:38,70 click:100,59 move:156,50", 3}),
    test::CaseName);

// While the help window or the editor is open the prompt shows its mode over
// the PLACE BET key cap, and the small key caps are gone.
TEST_F(BetPromptTest, HelpAndPayoffModesReplaceTheKeyCaps) {
  const std::pair<const char*, const char*> modes[] = {{"H", "    HELP MODE    "},
                                                       {"P", " SET PAYOFF MODE "}};
  for (const auto& [script, caption] : modes) {
    SCOPED_TRACE(script);
    const PromptRun run = RunPrompt(script);
    ASSERT_EQ(run.exit_code, 3) << "the window should still be open";
    EXPECT_TRUE(Plain(run.shot, {8, 34, 165, 84}, LightBlue));
    EXPECT_TRUE(Same(run.shot, ModeCapAlone(caption), kModeCap));
  }
}

// ---------------------------------------------------------------------------
// The mouse.

// Every key cap of the two rows, their corners and the gaps between them.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PromptInput,
    testing::Values(
        InputCase{"cap_1", true, {}, "click:20,45", "1", 1, "Jacks", false, 0},
        InputCase{"cap_1_corner", true, {}, "click:10,36", "1", 1, "Jacks", false, 0},
        InputCase{"cap_2", true, {}, "click:52,45", "2", 2, "Jacks", false, 0},
        InputCase{"cap_3", true, {}, "click:84,45", "3", 3, "Jacks", false, 0},
        InputCase{"cap_4", true, {}, "click:116,45", "4", 4, "Jacks", false, 0},
        InputCase{"cap_5", true, {}, "click:150,45", "5", 5, "Jacks", false, 0},
        InputCase{"cap_5_corner", true, {}, "click:163,56", "5", 5, "Jacks", false, 0},
        InputCase{"cap_q", true, {}, "click:20,70", "Q", 0, "Jacks", false, 0},
        InputCase{
            "cap_h", true, {}, "click:52,70 click:407,65 click:84,45", "3", 3, "Jacks", false, 0},
        InputCase{
            "cap_p", true, {}, "click:84,70 click:270,320 click:116,45", "4", 4, "Jacks", false, 0},
        InputCase{"cap_s", true, {}, "click:115,70 click:20,45", "1", 1, "Jacks", true, 0},
        InputCase{"cap_t", true, {}, "click:150,70 click:52,45", "2", 2, "Tens", false, 0},
        InputCase{"cap_t_then_j",
                  true,
                  {},
                  "click:150,70 click:150,70 click:52,45",
                  "2",
                  2,
                  "Jacks",
                  false,
                  0},
        InputCase{"cap_j", true, kTens, "click:150,70 click:52,45", "2", 2, "Jacks", false, 0},
        InputCase{
            "gap_between_caps", true, {}, "click:38,45 click:52,45", "2", 2, "Jacks", false, 1},
        InputCase{
            "gap_between_rows", true, {}, "click:100,59 click:20,70", "Q", 0, "Jacks", false, 1},
        InputCase{"gap_second_row",
                  true,
                  {},
                  "click:37,70 click:68,70 click:20,45",
                  "1",
                  1,
                  "Jacks",
                  false,
                  2},
        InputCase{"press_acts_where_it_went_down",
                  true,
                  {},
                  "move:52,45 press move:150,70 release",
                  "2",
                  2,
                  "Jacks",
                  false,
                  0},
        InputCase{"key_with_mouse", true, {}, "5", "5", 5, "Jacks", false, 0},
        InputCase{"key_after_click", true, {}, "click:150,70 2", "2", 2, "Tens", false, 0}),
    test::CaseName);

// A bet by click leaves the table as the same bet by key: the pointer is off
// the table before the rows are cleared.
TEST_F(BetPromptTest, BetByClickLeavesTheTableAsTheKeyDoes) {
  const std::pair<const char*, const char*> bets[] = {{"click:20,45", "1"}, {"click:150,45", "5"}};
  for (const auto& [click, key] : bets) {
    SCOPED_TRACE(click);
    PromptSetup with_mouse;
    with_mouse.mouse = true;
    const PromptRun clicked = RunPrompt(click, with_mouse);
    const PromptRun typed = RunPrompt(key);
    ASSERT_EQ(clicked.exit_code, 0);
    ASSERT_EQ(typed.exit_code, 0);
    EXPECT_TRUE(Same(clicked.shot, typed.shot));
  }
}

// ---------------------------------------------------------------------------
// What the last round left.

struct LastRoundCase {
  const char* name;
  std::vector<std::string> params;
  int32_t win_units;
  int16_t hand_class;
  bool win_box_stays;
};

class LastRound : public BetPromptTest, public testing::WithParamInterface<LastRoundCase> {};

TEST_P(LastRound, HoldControlsGoAndAWinBoxStays) {
  const LastRoundCase& c = GetParam();
  PromptSetup setup;
  setup.params = c.params;
  setup.last_round = [&c] {
    WinUnits = c.win_units;
    HandClass = c.hand_class;
    // The hold selection's number key caps and ENTER key cap, or the WIN box.
    SetFillStyle(SolidFill, Magenta);
    Bar(60, 255, 579, 289);
    if (c.win_units >= 1 || c.hand_class >= 2) {
      DrawPanel(274, 295, 90, 45, 5, DarkGray, White, Green);
    } else {
      Bar(287, 298, 351, 332);
    }
  };
  const int back = c.params.empty() ? LightBlue : LightGray;
  const PromptRun run = RunPrompt("Q", setup);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_TRUE(Plain(run.shot, {60, 255, 579, 289}, back));
  const Box enter_place = {279, 298, 359, 340};
  if (c.win_box_stays) {
    EXPECT_EQ(At(run.shot, 274, 295), DarkGray);
    EXPECT_EQ(At(run.shot, 364, 340), White);
    EXPECT_TRUE(Plain(run.shot, {280, 301, 358, 334}, Green));
  } else {
    EXPECT_TRUE(Plain(run.shot, enter_place, back));
  }
}

INSTANTIATE_TEST_SUITE_P(BetPrompt, LastRound,
                         testing::Values(LastRoundCase{"first_round", {}, 0, 0, false},
                                         LastRoundCase{"lost", {}, 0, 1, false},
                                         LastRoundCase{"lost_gray", {"G"}, 0, 1, false},
                                         LastRoundCase{"won", {}, 3, 2, true},
                                         LastRoundCase{
                                             "won_nothing_at_multiple_0", {}, 0, 7, true}),
                         test::CaseName);

// ---------------------------------------------------------------------------
// A window that cannot be opened.

// Room for the pointer and the alert, not for the help window or the editor.
constexpr uint32_t kTightHeap = 6000;

struct RefusedCase {
  const char* name;
  bool mouse;
  const char* script;  // asks for the window, dismisses the alert, bets 2
  const char* plain;   // the same bet alone
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class WindowRefused : public BetPromptTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(WindowRefused, ThePromptRedrawsAndTakesTheNextBet) {
  const RefusedCase& c = GetParam();
  PromptSetup setup;
  setup.mouse = c.mouse;
  setup.heap_bytes = kTightHeap;
  const PromptRun run = RunPrompt(c.script, setup);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(Occurrences(run.steps, kChirp), 1) << "the alert";
  EXPECT_EQ(Occurrences(run.steps, kErrorBeep), 0);
  EXPECT_EQ(BetUnits, 2);
  EXPECT_EQ(Balance, -2);
  EXPECT_EQ(run.heap_blocks, 0u);
  const PromptRun plain = RunPrompt(c.plain, setup);
  EXPECT_TRUE(Same(run.shot, plain.shot));
}

INSTANTIATE_TEST_SUITE_P(BetPrompt, WindowRefused,
                         testing::Values(RefusedCase{"help", false, "H x 2", "2"},
                                         RefusedCase{"editor", false, "P x 2", "2"},
                                         RefusedCase{"help_by_click", true,
                                                     "click:52,70 x click:52,45", "click:52,45"},
                                         RefusedCase{"editor_by_click", true,
                                                     "click:84,70 x click:52,45", "click:52,45"}),
                         test::CaseName);

}  // namespace
}  // namespace dealwise::test
