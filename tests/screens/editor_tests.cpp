// The payoff multiple editor driven by scripted keys and clicks over a drawn
// table: which multiples change, what BetUnits becomes, what it sounds, what
// it draws while open and what it leaves behind. One test leaves the open
// editor as payoff_editor.png to look at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "rules/init_game.h"
#include "screens/payoff_editor.h"
#include "screens/table_layout.h"
#include "support/case_name.h"
#include "support/mouse_session.h"
#include "table_fixture.h"
#include "toolkit/panels.h"
#include "toolkit/window_stack.h"

namespace dealwise {
namespace {

using mouse_test::ErrorBeeps;
using mouse_test::PointerSaveGuard;
using mouse_test::RunMouseSession;
using test::Box;
using test::CopyScreen;
using test::ExpectPanel;
using test::PixelSet;
using test::ScreenPixels;
using test::TextAt;
using test::TextPixels;

using MultipleList = std::array<int16_t, 9>;
constexpr MultipleList kStartMultiples = {1, 2, 3, 4, 6, 9, 25, 50, 100};

// The bet the table shows before the editor opens; any value but 1, so that
// the editor's reset of BetUnits shows.
constexpr int16_t kBetBefore = 5;

MultipleList CurrentMultiples() {
  MultipleList list{};
  for (std::size_t i = 1; i <= 9; ++i) list[i - 1] = Multiples[i];
  return list;
}

MultipleList With(std::size_t item, int16_t value) {
  MultipleList list = kStartMultiples;
  list[item - 1] = value;
  return list;
}

uint8_t At(const ScreenPixels& shot, int x, int y) {
  return shot[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
}

PixelSet PixelsIn(const ScreenPixels& shot, uint8_t colour, const Box& area) {
  PixelSet set;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (At(shot, x, y) == colour) set.emplace(x, y);
  return set;
}

// Every pixel of the colour inside the area belongs to one of the texts, and
// every pixel of the texts is there. Paints over the live screen.
void ExpectTextsIn(const ScreenPixels& shot, uint8_t colour, const Box& area,
                   const std::vector<TextAt>& texts) {
  SCOPED_TRACE(testing::Message() << "colour " << int{colour} << " in " << area);
  const PixelSet shown = PixelsIn(shot, colour, area);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, TextPixels(texts, area));
}

// The multiples as the editor lists them: right-aligned on x = 410.
std::vector<TextAt> EditorColumn(const MultipleList& list) {
  std::vector<TextAt> texts;
  for (int i = 1; i <= 9; ++i)
    texts.push_back({std::to_string(list[i - 1]), 410, 20 + 9 * i, RightText});
  return texts;
}

// The table's payoff column: the header with the bet, then the payouts.
std::vector<TextAt> TableColumn(const MultipleList& list, int bet) {
  std::vector<TextAt> texts = {{"OF: " + std::to_string(bet), 620, 19, RightText}};
  for (int i = 1; i <= 9; ++i)
    texts.push_back({std::to_string(list[i - 1] * bet), 620, 20 + 9 * i, RightText});
  return texts;
}

const Box kEditorFace = {205, 14, 410, 124};
const Box kWindowFace = {210, 245, 428, 337};
const Box kTableColumn = {577, 14, 623, 104};

struct EditorSetup {
  bool mouse = false;
  bool gray = false;
  bool button_held = false;  // the P key cap was clicked and is still held
};

struct EditorRun {
  int exit_code = -1;
  std::vector<int> tones_hz;
  MultipleList multiples{};
  int16_t bet_units = 0;
  int16_t window_count = -1;
  ScreenPixels before{};  // the table as the editor found it
  ScreenPixels after{};   // as it left it, or as it was when the script ran out
};

// The table as the bet prompt leaves it when P is pressed: the payoff column
// for the last bet, with the help box and a result box standing where the
// editor's panel goes.
void SetTheTable(const EditorSetup& setup) {
  StartGraphics();
  SetTextJustify(LeftText, CenterText);
  InitGame();
  if (setup.gray) {
    GrayMode = true;
    BackColor = LightGray;
  }
  DrawTable();
  BetUnits = kBetBefore;
  DrawPayoffColumn(1, 585, 38, 14, Black);
  DrawPanel(219, 9, 200, 80, 5, DarkGray, White, Black);
  DrawPanel(249, 110, 140, 20, 5, DarkGray, White, Green);
}

// Runs the editor over a fresh table. `inside` looks at the screen while the
// editor is still open, when the script runs out; `after` runs once the
// editor has returned, still in the session.
EditorRun RunEditor(const std::string& script, const EditorSetup& setup = {},
                    const std::function<void()>& inside = {},
                    const std::function<void()>& after = {}) {
  EditorRun run;
  const auto capture = [&run] {
    run.multiples = CurrentMultiples();
    run.bet_units = BetUnits;
    run.window_count = WindowCount;
    run.after = CopyScreen();
  };
  const auto result = RunMouseSession(
      script,
      [&] {
        SetTheTable(setup);
        MousePresent = setup.mouse && MouseReset() == -1;
        ASSERT_EQ(MousePresent, setup.mouse);
        // The bet prompt's wait saw the press on P and the player has not let go.
        if (setup.button_held) MouseRead(MouseButtons, MouseNewX, MouseNewY);
        PointerSaveGuard save;
        run.before = CopyScreen();
        try {
          EditMultiples();
        } catch (const ProgramExit&) {
          capture();
          if (inside) inside();
          throw;
        }
        capture();
        if (after) after();
      },
      setup.mouse);
  MousePresent = false;
  run.exit_code = result.exit_code;
  run.tones_hz = result.tones_hz;
  return run;
}

class EditMultiplesTest : public test::ToolkitTest {};

struct EditCase {
  const char* name;
  const char* script;
  bool mouse;
  MultipleList multiples;
  int16_t bet_units;
  int beeps;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }
class EditCases : public EditMultiplesTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditCases, MultiplesBetAndBeeps) {
  const EditCase& c = GetParam();
  const EditorRun run = RunEditor(c.script, {.mouse = c.mouse});
  // 0: the editor ended by itself, without waiting past the script.
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.multiples, c.multiples);
  EXPECT_EQ(run.bet_units, c.bet_units);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(c.beeps));
  EXPECT_EQ(run.window_count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditCases,
    ::testing::Values(
        EditCase{"ThreeOfAKindTo12", "3 1 2 Enter Esc", false, With(3, 12), 1, 0},
        EditCase{"FourDigits", "8 1 2 3 4 Enter Esc", false, With(8, 1234), 1, 0},
        EditCase{"FifthDigitConfirmsTheFour", "1 1 2 3 4 5 Esc", false, With(1, 1234), 1, 0},
        EditCase{"LeadingZeros", "2 0 0 5 0 Enter Esc", false, With(2, 50), 1, 0},
        EditCase{"SingleZero", "4 0 Enter Esc", false, With(4, 0), 1, 0},
        EditCase{"FourZerosThenFifth", "6 0 0 0 0 7 Esc", false, With(6, 0), 1, 0},
        EditCase{"LargestMultiple", "9 9 9 9 9 Enter Esc", false, With(9, 9999), 1, 0},
        EditCase{"EmptyEntryChangesNothing", "6 Enter Esc", false, kStartMultiples, 1, 0},
        EditCase{"EnterAndZeroAtTheChoiceBeep", "Enter 0 Esc", false, kStartMultiples, kBetBefore,
                 2},
        EditCase{"LetterAtTheChoiceBeeps", "q Esc", false, kStartMultiples, kBetBefore, 1},
        // 0 and then the scan code, neither of them 1 to 9.
        EditCase{"ExtendedKeyBeepsTwice", "Up F1 Esc", false, kStartMultiples, kBetBefore, 4},
        EditCase{"EscMidEntryDiscards", "5 7 Esc", false, kStartMultiples, kBetBefore, 0},
        EditCase{"EscKeepsEarlierEntries", "3 1 Enter 5 7 7 Esc", false, With(3, 1), 1, 0},
        EditCase{"SameItemTwice", "3 1 Enter 3 4 2 Enter Esc", false, With(3, 42), 1, 0},
        EditCase{"OtherKeysInEntryAreSilent", "7 a 1 Space 2 Left Tab Enter Esc", false,
                 With(7, 12), 1, 0},
        EditCase{"ChoiceAfterABeep", "0 4 8 Enter Esc", false, With(4, 8), 1, 1}),
    test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Clicks, EditCases,
    ::testing::Values(
        EditCase{"EscKeyCapLeaves", "click:270,320", true, kStartMultiples, kBetBefore, 0},
        EditCase{"EscKeyCapCorners", "click:250,310", true, kStartMultiples, kBetBefore, 0},
        EditCase{"EscKeyCapFarCorner", "click:290,332", true, kStartMultiples, kBetBefore, 0},
        EditCase{"EnterKeyCapAtTheChoiceBeeps", "click:350,320 Esc", true, kStartMultiples,
                 kBetBefore, 1},
        EditCase{"GapBetweenKeyCapsBeeps", "click:310,320 click:329,320 Esc", true, kStartMultiples,
                 kBetBefore, 2},
        // The key cap's last column lies outside its hot spot.
        EditCase{"EscKeyCapLastColumnBeeps", "click:291,320 Esc", true, kStartMultiples, kBetBefore,
                 1},
        EditCase{"EnterKeyCapConfirms", "3 1 2 click:350,320 Esc", true, With(3, 12), 1, 0},
        EditCase{"EnterKeyCapFarCorner", "3 1 2 click:387,332 Esc", true, With(3, 12), 1, 0},
        EditCase{"EscKeyCapMidEntryDiscards", "3 1 2 click:260,320", true, kStartMultiples,
                 kBetBefore, 0},
        // The pointer cannot leave the strip of the two key caps.
        EditCase{"LimitsReachTheEscCorner", "move:0,0 press", true, kStartMultiples, kBetBefore, 0},
        EditCase{"LimitsReachTheEnterCorner", "3 1 move:639,349 press release Esc", true,
                 With(3, 1), 1, 0},
        // The pointer starts on the Esc key cap.
        EditCase{"PressAtTheStartPlace", "press", true, kStartMultiples, kBetBefore, 0},
        EditCase{"KeysWithAMouse", "4 7 Enter Esc", true, With(4, 7), 1, 0}),
    test::CaseName);

TEST_F(EditMultiplesTest, WaitsUntilEsc) {
  EXPECT_EQ(RunEditor("3 1 2 Enter").exit_code, 3);
  EXPECT_EQ(RunEditor("1 2 3 4 5 6").exit_code, 3);
  EXPECT_EQ(RunEditor("click:350,320 click:310,320", {.mouse = true}).exit_code, 3);
}

TEST_F(EditMultiplesTest, DrawsTheEditorOverTheTable) {
  const EditorRun run = RunEditor("3 1 2", {}, [] {
    std::string error;
    EXPECT_TRUE(platform::WriteScreenPng(LOOK_DIR "/payoff_editor.png", &error)) << error;
    // The window under the cards, the panel over the top of the table.
    ExpectPanel(205, 240, 228, 102, DarkGray, White, Black, LightBlue);
    ExpectPanel(200, 9, 215, 120, DarkGray, White, Black, LightBlue);
    ExpectPanel(250, 310, 41, 22, DarkGray, White, LightGray, Black);
    ExpectPanel(330, 310, 57, 22, DarkGray, White, LightGray, Black);
    const ScreenPixels shot = CopyScreen();

    // Left of the panel and below it down to the result box's last row, the
    // help box and the result box are gone.
    int left_over = 0;
    for (int y = 9; y <= 130; ++y)
      for (int x = 180; x <= 429; ++x) {
        if (x < 200 || x > 415 || y > 129) left_over += At(shot, x, y) != LightBlue;
      }
    EXPECT_EQ(left_over, 0);

    std::vector<TextAt> yellow;
    for (int i = 1; i <= 9; ++i) yellow.push_back({std::to_string(i) + ".", 208, 20 + 9 * i});
    yellow.push_back({"Change which (1-9)? =>", 208, 111});
    yellow.push_back({"3", 390, 111});
    yellow.push_back({"No.3 from 3 to:", 208, 121});
    yellow.push_back({"12", 375, 121});
    ExpectTextsIn(shot, Yellow, kEditorFace, yellow);

    std::vector<TextAt> white = EditorColumn(kStartMultiples);
    white.push_back({"PAYOFF MULTPLE PER UNIT:", 207, 19});
    const char* names[] = {"JACKS OR BETTER", "TWO PAIR",       "THREE OF A KIND",
                           "STRAIGHT",        "FLUSH",          "FULL HOUSE",
                           "FOUR OF A KIND",  "STRAIGHT FLUSH", "ROYAL FLUSH"};
    for (int i = 1; i <= 9; ++i) white.push_back({names[i - 1], 225, 20 + 9 * i});
    ExpectTextsIn(shot, White, kEditorFace, white);

    ExpectTextsIn(shot, Yellow, kWindowFace,
                  {{"Use keyboard to pick the", 212, 250},
                   {"hand number to change.", 212, 260},
                   {"Then key in new multiple.", 212, 270},
                   {"Hit ENTER to accept change.", 212, 280},
                   {"Change as many as you like.", 212, 290},
                   {"Use Esc to EXIT when done.", 212, 300}});
    ExpectTextsIn(shot, Black, {256, 316, 285, 327}, {{"Esc", 270, 322, CenterText}});
    ExpectTextsIn(shot, Black, {336, 316, 381, 327}, {{"ENTER", 358, 322, CenterText}});
  });
  EXPECT_EQ(run.exit_code, 3);
  // Nothing is stored before ENTER.
  EXPECT_EQ(run.multiples, kStartMultiples);
  EXPECT_EQ(run.bet_units, kBetBefore);
}

TEST_F(EditMultiplesTest, EntryFieldShowsUpToFourDigits) {
  struct Case {
    const char* script;
    const char* shown;
  };
  for (const Case& c : {Case{"1 0", "0"}, Case{"1 0 0 5", "005"}, Case{"1 1 2 3 4", "1234"},
                        Case{"1 1 x 2 Right", "12"}}) {
    SCOPED_TRACE(c.script);
    const EditorRun run = RunEditor(c.script, {}, [&c] {
      ExpectTextsIn(CopyScreen(), Yellow, {375, 116, 410, 124}, {{c.shown, 375, 121}});
    });
    EXPECT_EQ(run.exit_code, 3);
  }
}

TEST_F(EditMultiplesTest, ConfirmedEntryRepaintsTheColumnAndClearsTheLines) {
  struct Case {
    const char* script;
    MultipleList shown;
  };
  for (const Case& c : {Case{"3 1 2 Enter", With(3, 12)}, Case{"9 9 9 9 9 Enter", With(9, 9999)},
                        Case{"2 3 4 5 6 7", With(2, 3456)}, Case{"7 Enter", kStartMultiples}}) {
    SCOPED_TRACE(c.script);
    const EditorRun run = RunEditor(c.script, {}, [&c] {
      const ScreenPixels shot = CopyScreen();
      ExpectTextsIn(shot, White, {370, 24, 410, 104}, EditorColumn(c.shown));
      // The prompt is back for the next choice, with no digit, change line or
      // entry left beside or under it.
      ExpectTextsIn(shot, Yellow, {208, 106, 410, 124}, {{"Change which (1-9)? =>", 208, 111}});
      int other = 0;
      for (int y = 106; y <= 124; ++y)
        for (int x = 208; x <= 410; ++x)
          other += At(shot, x, y) != Black && At(shot, x, y) != Yellow;
      EXPECT_EQ(other, 0);
    });
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.multiples, c.shown);
    EXPECT_EQ(run.bet_units, 1);
  }
}

// What the editor leaves: the panel gone to the background, the screen under
// the window as it was, the table's column for the bet in force.
TEST_F(EditMultiplesTest, LeavesTheTableWithTheColumnForTheBet) {
  struct Case {
    const char* script;
    bool gray;
    MultipleList multiples;
    int bet;
  };
  for (const Case& c : {Case{"Esc", false, kStartMultiples, kBetBefore},
                        Case{"3 1 2 Enter Esc", false, With(3, 12), 1},
                        Case{"9 9 9 9 9 Enter Esc", true, With(9, 9999), 1},
                        Case{"5 Enter Esc", true, kStartMultiples, 1},
                        Case{"5 4 Esc", false, kStartMultiples, kBetBefore}}) {
    SCOPED_TRACE(c.script);
    const uint8_t back = c.gray ? LightGray : LightBlue;
    const EditorRun run = RunEditor(c.script, {.gray = c.gray}, {}, [&c] {
      ExpectTextsIn(CopyScreen(), White, kTableColumn, TableColumn(c.multiples, c.bet));
    });
    ASSERT_EQ(run.exit_code, 0);
    int changed = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const bool erased =
            (x >= 180 && x <= 429 && y >= 9 && y <= 129) || (x >= 200 && x <= 400 && y == 130);
        const bool column = x >= kTableColumn.x1 && x <= kTableColumn.x2 && y >= kTableColumn.y1 &&
                            y <= kTableColumn.y2;
        if (erased) {
          changed += At(run.after, x, y) != back;
        } else if (!column) {
          changed += At(run.after, x, y) != At(run.before, x, y);
        }
      }
    EXPECT_EQ(changed, 0);
  }
}

TEST_F(EditMultiplesTest, RefusedWindowChangesNothing) {
  // Five windows already open: the sixth is refused with the alert.
  ScreenPixels during{}, after{};
  MultipleList multiples{};
  int16_t bet = 0, count = -1, failed = -1;
  const auto result = RunMouseSession(
      "x",
      [&] {
        SetTheTable({});
        for (int16_t i = 0; i < 5; ++i) OpenWindow(10, 200, 40, 220, 5, DarkGray, White, Black);
        during = CopyScreen();
        EditMultiples();
        after = CopyScreen();
        multiples = CurrentMultiples();
        bet = BetUnits;
        count = WindowCount;
        failed = WindowFailed;
        for (int16_t i = 0; i < 5; ++i) CloseWindow();
      },
      false);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.tones_hz, (std::vector<int>{2000, 1000}));
  EXPECT_TRUE(after == during);
  EXPECT_EQ(multiples, kStartMultiples);
  EXPECT_EQ(bet, kBetBefore);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(failed, 1);
}

// The pointer: the pointing hand on the Esc key cap when the editor opens,
// the open hand off the key caps.
TEST_F(EditMultiplesTest, PointerShapeFollowsTheKeyCaps) {
  struct Case {
    const char* script;
    int x, y;
    int16_t shape;
  };
  for (const Case& c :
       {Case{"", 280, 320, kPointingHand}, Case{"move:350,320", 350, 320, kPointingHand},
        Case{"move:310,320", 310, 320, kOpenHand}, Case{"move:291,320", 291, 320, kOpenHand},
        Case{"move:100,100", 250, 310, kPointingHand}}) {
    SCOPED_TRACE(c.script);
    const EditorRun run = RunEditor(c.script, {.mouse = true}, [&c] {
      EXPECT_EQ(PointerX, c.x);
      EXPECT_EQ(PointerY, c.y);
      const PointerShape& shape = PointerShapes[static_cast<std::size_t>(c.shape)];
      int wrong = 0;
      for (int r = 0; r < kPointerHeight; ++r)
        for (int col = 0; col < kPointerWidth; ++col) {
          const uint8_t ink = shape[r][col];
          if (ink != 0) wrong += test::Pixel(c.x + col, c.y + r) != ink;
        }
      EXPECT_EQ(wrong, 0);
    });
    EXPECT_EQ(run.exit_code, 3);
  }
}

TEST_F(EditMultiplesTest, LeavesThePointerReadyForTheBetPrompt) {
  // Left from its start place, and from the lowest place it can reach, where
  // the pointer hangs below the window.
  for (const char* script : {"3 1 Enter Esc move:0,0", "move:639,349 Esc move:0,0"}) {
    SCOPED_TRACE(script);
    int16_t x = 0, y = 0, buttons = -1;
    const EditorRun run = RunEditor(script, {.mouse = true}, {}, [&] {
      EXPECT_EQ(PointerX, 156);
      EXPECT_EQ(PointerY, 50);
      EXPECT_EQ(LastButtons, 0);
      // The bet prompt's limits: the far corner is clamped to its first key cap.
      MouseRead(buttons, x, y);
    });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 36);
    EXPECT_EQ(buttons, 0);
    // Not drawn at the bet prompt's place, which the bet prompt draws over
    // its own key caps, and nothing left where it stood.
    int left_over = 0;
    for (int py = 50; py < 50 + kPointerHeight; ++py)
      for (int px = 156; px < 156 + kPointerWidth; ++px)
        left_over += At(run.after, px, py) != At(run.before, px, py);
    for (int py = 310; py < 350; ++py)
      for (int px = 240; px < 440; ++px)
        left_over += At(run.after, px, py) != At(run.before, px, py);
    EXPECT_EQ(left_over, 0);
  }
}

// A button held from the click that opened or closed the editor presses
// nothing where the pointer is put: not the Esc key cap under the editor's
// start place, not the bet key cap 5 under the bet prompt's.
TEST_F(EditMultiplesTest, HeldButtonPressesNothingOnArrival) {
  // The key waiting keeps the release from the editor's first read of the mouse.
  const EditorRun opened =
      RunEditor("press 3 release 1 Enter Esc", {.mouse = true, .button_held = true});
  EXPECT_EQ(opened.exit_code, 0);
  EXPECT_EQ(opened.multiples, With(3, 1));
  EXPECT_EQ(opened.tones_hz, ErrorBeeps(0));

  int16_t last_buttons = -1, buttons = -1;
  const EditorRun closed = RunEditor("move:270,320 press", {.mouse = true}, {}, [&] {
    last_buttons = LastButtons;
    buttons = MouseButtons;
  });
  EXPECT_EQ(closed.exit_code, 0);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(last_buttons, 1);
}

}  // namespace
}  // namespace dealwise
