#include "mouse/polling_loop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "screen_helpers.h"
#include "support/case_name.h"
#include "support/mouse_session.h"

namespace dealwise {
namespace {

using namespace mouse_test;

// Which hand is drawn with its top-left corner at (x, y): 1 or 2, or 0 when
// neither shape is on the plain background there.
int ShapeAt(int16_t x, int16_t y) {
  for (int16_t shape = 1; shape <= 2; ++shape) {
    bool same = true;
    for (int r = 0; r < 16 && same; ++r) {
      for (int c = 0; c < 12 && same; ++c) {
        const uint8_t v = PointerShapes[shape][r][c];
        same = Pixel(x + c, y + r) == (v != 0 ? v : kBackground);
      }
    }
    if (same) return shape;
  }
  return 0;
}

// A wide-open screen of the command table where only the editor's two key
// caps answer, so that a press on another entry of the table can be tried.
const MouseScreen kEditorKeysOnly = {
    .table = CommandHotSpots,
    .count = 16,
    .first_active = 14,
    .last_active = 15,
    .place = {.min_x = 0, .max_x = 628, .min_y = 0, .max_y = 334, .start_x = 280, .start_y = 320}};

struct LoopRun {
  int exit_code = -1;
  std::vector<int> tones_hz;
  std::vector<int16_t> clicks;
  int end_shape = -1;
  int key_after = -1;  // the key the screen reads after the loop
};

// Detects the mouse, places the pointer on a plain screen and runs the loop
// until a key is waiting; each click on an active entry is only recorded.
LoopRun RunLoop(const MouseScreen& screen, const std::string& script) {
  LoopRun run;
  const auto result = RunMouseSession(script, [&] {
    EXPECT_EQ(MouseReset(), -1);
    FillScreen(kBackground);
    PointerSaveGuard save;
    PlacePointer(screen.place);
    PollMouse(
        screen, [&](int16_t entry) { run.clicks.push_back(entry); }, [] { return false; });
    run.end_shape = ShapeAt(PointerX, PointerY);
    run.key_after = ReadKey();
  });
  run.exit_code = result.exit_code;
  run.tones_hz = result.tones_hz;
  return run;
}

struct LoopCase {
  const char* name;
  const MouseScreen& screen;
  const char* script;
  std::vector<int16_t> clicks;
  int beeps;
  int shape;  // the hand shown where the pointer comes to rest
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class PollMouseCases : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PollMouseCases, ClicksBeepsAndShape) {
  const LoopCase& c = GetParam();
  const LoopRun run = RunLoop(c.screen, std::string(c.script) + " Esc");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.clicks, c.clicks);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(c.beeps));
  EXPECT_EQ(run.end_shape, c.shape);
  // The loop ended for the key, and left it for the screen to read.
  EXPECT_EQ(run.key_after, 27);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PollMouseCases,
    ::testing::Values(
        LoopCase{"BetKeyCap5", BetPromptMouse, "click:150,40", {8}, 0, 2},
        LoopCase{"BetStartPlacePressedInPlace", BetPromptMouse, "press release", {8}, 0, 2},
        LoopCase{"BetGapBeeps", BetPromptMouse, "click:38,47", {}, 1, 1},
        LoopCase{"BeepThenClickStillWorks", BetPromptMouse, "click:38,47 click:20,40", {4}, 1, 2},
        LoopCase{"TwoClicks", BetPromptMouse, "click:20,40 click:50,70", {4, 10}, 0, 2},
        LoopCase{"PressMoveReleaseActsWhereTheButtonWentDown",
                 BetPromptMouse,
                 "move:20,40 press move:150,70 release",
                 {4},
                 0,
                 2},
        LoopCase{"HoldingAcrossKeyCapsDoesNothingMore",
                 BetPromptMouse,
                 "move:20,40 press move:50,40 move:38,47 move:80,70 move:150,40 release",
                 {4},
                 0,
                 2},
        LoopCase{"PressOutsideThenHoldAcrossKeyCaps",
                 BetPromptMouse,
                 "move:38,47 press move:50,40 move:150,40 release",
                 {},
                 1,
                 2},
        LoopCase{"SecondButtonWhileFirstHeldClicksAgain",
                 BetPromptMouse,
                 "move:20,40 press move:150,70 press:right release:right release",
                 {4, 13},
                 0,
                 2},
        LoopCase{"ReleasingOneOfTwoButtonsIsNoClick",
                 BetPromptMouse,
                 "move:20,40 press press:right release move:50,40 release:right",
                 {4, 4},
                 0,
                 2},
        LoopCase{"TitleBorderTopLeft", TitleScreenMouse, "click:510,30", {1}, 0, 2},
        LoopCase{"TitleBorderBottomRight", TitleScreenMouse, "click:597,50", {1}, 0, 2},
        LoopCase{"TitleGapBetweenHAndQ", TitleScreenMouse, "click:520,85", {}, 1, 1},
        LoopCase{"TitleLimitsClampToBKeyCap", TitleScreenMouse, "click:0,0", {1}, 0, 2},
        LoopCase{"TitleLimitsClampBelowQuit", TitleScreenMouse, "click:520,349", {3}, 0, 2},
        LoopCase{"HoldCard2RightColumnsBeep",
                 HoldSelectionMouse,
                 "click:239,180 click:248,145 click:238,225",
                 {14},
                 2,
                 2},
        LoopCase{"HoldCard1LastColumn", HoldSelectionMouse, "click:138,180", {13}, 0, 2},
        LoopCase{"HoldEnterAndQ", HoldSelectionMouse, "click:300,310 click:20,70", {6, 7}, 0, 2},
        LoopCase{"HelpPageDownEscPageUp",
                 HelpWindowMouse,
                 "click:412,96 click:412,60 click:400,30",
                 {3, 2, 1},
                 0,
                 2},
        LoopCase{"HelpBesideTheKeyCaps", HelpWindowMouse, "click:412,48", {}, 1, 1},
        LoopCase{"EditorEscAndEnter", EditorMouse, "click:260,320 click:340,320", {14, 15}, 0, 2},
        LoopCase{"EditorGapBeeps", EditorMouse, "click:310,320", {}, 1, 1},
        LoopCase{"PlacedWithThePointingHand", BetPromptMouse, "", {}, 0, 2},
        LoopCase{"OpenHandInAGap", BetPromptMouse, "move:38,40", {}, 0, 1},
        LoopCase{"OpenHandOffEveryCard", HoldSelectionMouse, "move:600,20", {}, 0, 1},
        LoopCase{"HeldButtonStillChangesTheShape",
                 BetPromptMouse,
                 "move:20,40 press move:38,40",
                 {4},
                 0,
                 1},
        LoopCase{"OpenHandOverAnInactiveEntry", kEditorKeysOnly, "move:20,40", {}, 0, 1},
        LoopCase{"InactiveEntryBeeps",
                 kEditorKeysOnly,
                 "click:20,40 click:520,40 click:260,320",
                 {14},
                 2,
                 2}),
    test::CaseName);

TEST(PollMouse, ABeepNeverEndsTheWait) {
  // Nothing but a press beside the key caps: the loop keeps waiting until the
  // script runs out, which ends the run with status 3.
  const LoopRun run = RunLoop(BetPromptMouse, "click:38,47");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_TRUE(run.clicks.empty());
  EXPECT_EQ(run.tones_hz, ErrorBeeps(1));
}

TEST(PollMouse, PointerLeavesNoTraceAndStaysInsideTheLimits) {
  const auto result = RunMouseSession(
      "move:200,100 move:201,100 move:201,101 move:200,101 move:199,99 move:0,0 "
      "move:639,349 move:300,200 move:639,0 Esc",
      [] {
        MouseReset();
        PaintPattern();
        const auto before = platform::Screen().pixels;
        PointerSaveGuard save;
        PlacePointer(HoldSelectionMouse.place);
        std::vector<std::pair<int16_t, int16_t>> seen;
        PollMouse(
            HoldSelectionMouse, [](int16_t) {},
            [&] {
              seen.emplace_back(PointerX, PointerY);
              return false;
            });
        // Far right and bottom are held back so the whole pointer stays visible.
        const std::vector<std::pair<int16_t, int16_t>> expected = {
            {200, 100}, {201, 100}, {201, 101}, {200, 101}, {199, 99},
            {0, 0},     {628, 334}, {300, 200}, {628, 0}};
        EXPECT_EQ(seen, expected);
        HidePointer(PointerX, PointerY);
        EXPECT_TRUE(platform::Screen().pixels == before);
      });
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PollMouse, PointerIsRedrawnOnlyWhenItMoved) {
  // A pixel drawn under the pointer's transparent corner after it was placed
  // survives presses in place; redrawing in place would put the old area back.
  const auto result = RunMouseSession("press release press release Esc", [] {
    MouseReset();
    FillScreen(kBackground);
    PointerSaveGuard save;
    PlacePointer(BetPromptMouse.place);
    const int16_t marker_x = PointerX + 11, marker_y = PointerY;
    PutPixel(marker_x, marker_y, Yellow);
    int clicks = 0;
    PollMouse(
        BetPromptMouse, [&](int16_t) { ++clicks; }, [] { return false; });
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Pixel(marker_x, marker_y), Yellow);
  });
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PollMouse, ClickActionEndsTheWaitThroughMouseCommand) {
  // With no stop test of its own, the loop ends when a click sets MouseCommand,
  // without a key and with the rest of the script still unread.
  const auto result = RunMouseSession("click:20,40 click:50,40", [] {
    MouseReset();
    PointerSaveGuard save;
    MouseCommand = true;  // a stale flag from an earlier wait must not end this one
    PlacePointer(BetPromptMouse.place);
    std::vector<int16_t> clicks;
    PollMouse(BetPromptMouse, [&](int16_t entry) {
      clicks.push_back(entry);
      MouseCommand = true;
    });
    EXPECT_EQ(clicks, std::vector<int16_t>{4});
    EXPECT_TRUE(MouseCommand);
  });
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PollMouse, HelpWindowWithinTheTitleScreen) {
  // The title's H opens the help window, whose loop runs until its Esc key cap
  // is clicked; page changes do not end it. Back on the title the pointer is on
  // the B key cap again and kept to the title's key caps; B then ends the wait.
  std::vector<int16_t> title_clicks, help_clicks;
  int16_t end_x = 0, end_y = 0;
  const auto result = RunMouseSession(
      "click:520,65 click:412,96 click:412,96 click:400,30 click:412,60 move:0,0 press", [&] {
        MouseReset();
        FillScreen(kBackground);
        PointerSaveGuard save;
        PlacePointer(TitleScreenMouse.place);
        PollMouse(TitleScreenMouse, [&](int16_t entry) {
          title_clicks.push_back(entry);
          if (entry == 1) MouseCommand = true;
          if (entry != 2) return;
          HidePointer(PointerX, PointerY);
          bool help_ends = false;
          PlacePointer(HelpWindowMouse.place);
          PollMouse(
              HelpWindowMouse,
              [&](int16_t help_entry) {
                help_clicks.push_back(help_entry);
                if (help_entry == 2) help_ends = true;
              },
              [&] { return help_ends; });
          HidePointer(PointerX, PointerY);
          PlacePointer(TitleScreenMouse.place);
        });
        end_x = PointerX;
        end_y = PointerY;
        HidePointer(PointerX, PointerY);
        int stray = 0;
        for (const uint8_t p : platform::Screen().pixels) stray += p != kBackground;
        EXPECT_EQ(stray, 0);
      });
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(title_clicks, (std::vector<int16_t>{2, 1}));
  EXPECT_EQ(help_clicks, (std::vector<int16_t>{3, 3, 1, 2}));
  EXPECT_EQ(end_x, 510);
  EXPECT_EQ(end_y, 30);
  EXPECT_TRUE(result.tones_hz.empty());
}

TEST(PollMouse, ButtonHeldIntoTheNextScreenIsNoNewPress) {
  // The press on the bet prompt's P key cap opens the editor, whose start place
  // lies on its Esc key cap. The same press, still held while the mouse moves
  // on, must not also press Esc there; the next press does.
  std::vector<int16_t> editor_clicks;
  const auto result =
      RunMouseSession("move:80,70 press move:260,322 move:262,322 release click:340,320 Esc", [&] {
        MouseReset();
        FillScreen(kBackground);
        PointerSaveGuard save;
        PlacePointer(BetPromptMouse.place);
        PollMouse(BetPromptMouse, [](int16_t entry) {
          EXPECT_EQ(entry, 11);
          MouseCommand = true;
        });
        HidePointer(PointerX, PointerY);
        PlacePointer(EditorMouse.place);
        PollMouse(
            EditorMouse, [&](int16_t entry) { editor_clicks.push_back(entry); },
            [] { return false; });
      });
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(editor_clicks, std::vector<int16_t>{15});
}

TEST(MouseReset, AnswersMinusOneOnlyWithADriver) {
  for (const bool mouse : {true, false}) {
    int16_t status = 1;
    const auto result = RunMouseSession(
        "", [&] { status = MouseReset(); }, mouse);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(status, mouse ? -1 : 0) << "mouse " << mouse;
  }
}

}  // namespace
}  // namespace dealwise
