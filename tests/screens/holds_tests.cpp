// The hold selection driven by scripted keys and clicks: which cards end up
// held, how the selection ends, what it sounds and what it leaves on the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/session.h"
#include "rules/game_state.h"
#include "screens/hold_selection.h"
#include "support/case_name.h"
#include "support/mouse_session.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {
namespace {

using mouse_test::ErrorBeeps;
using mouse_test::PointerSaveGuard;
using mouse_test::RunMouseSession;
using Pixels = decltype(platform::ScreenBuffer::pixels);

// The felt the controls are drawn on; no control uses this colour.
constexpr uint16_t kFelt = Green;

uint8_t PixelOf(const Pixels& screen, int x, int y) {
  return screen[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
}

// Graphics on with the resting text settings of the game, and a plain table.
void EnterTable() {
  StartGraphics();
  SetTextJustify(LeftText, CenterText);
  SetFillStyle(SolidFill, kFelt);
  Bar(0, 0, GetMaxX(), GetMaxY());
}

struct HoldRun {
  int exit_code = -1;
  int last_key = -1;
  std::string held;  // "10100": places 1 and 3 held
  std::vector<int> tones_hz;
  Pixels screen{};
};

std::string HeldText() {
  std::string text;
  for (bool held : HoldFlags) text += held ? '1' : '0';
  return text;
}

// One selection on a fresh table. Every card starts held, as the last round
// may have left them, so that the selection has to clear the flags itself.
HoldRun RunSelection(const std::string& script, bool mouse, bool sound) {
  HoldRun run;
  const auto result = RunMouseSession(
      script,
      [&] {
        EnterTable();
        MousePresent = mouse && MouseReset() == -1;
        ASSERT_EQ(MousePresent, mouse);
        SoundOn = sound;
        for (bool& held : HoldFlags) held = true;
        LastKey = 0;
        PointerSaveGuard save;
        SelectHolds();
        run.last_key = LastKey;
        run.held = HeldText();
        run.screen = platform::Screen().pixels;
      },
      mouse);
  MousePresent = false;
  SoundOn = false;
  run.exit_code = result.exit_code;
  run.tones_hz = result.tones_hz;
  return run;
}

// 'c' the hold click, 'b' the error beep.
std::vector<int> Sounds(const std::string& cues) {
  std::vector<int> tones;
  for (char cue : cues) {
    if (cue == 'c') tones.push_back(1500);
    if (cue == 'b') {
      const std::vector<int> beep = ErrorBeeps(1);
      tones.insert(tones.end(), beep.begin(), beep.end());
    }
  }
  return tones;
}

struct SelectionCase {
  const char* name;
  const char* script;
  bool mouse;
  bool sound;
  int last_key;
  const char* held;
  const char* sounds;
};
void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c.name << " \"" << c.script << '"';
}

class SelectHoldsCases : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectHoldsCases, HeldCardsEndKeyAndSounds) {
  const SelectionCase& c = GetParam();
  const HoldRun run = RunSelection(c.script, c.mouse, c.sound);
  // 0: the selection ended on its own, without waiting past the script.
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.last_key, c.last_key);
  EXPECT_EQ(run.held, c.held);
  EXPECT_EQ(run.tones_hz, Sounds(c.sounds));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SelectHoldsCases,
    ::testing::Values(
        SelectionCase{"OneKeyHolds", "1 Enter", false, true, 13, "10000", "c"},
        SelectionCase{"SecondPressReleases", "3 3 Enter", false, true, 13, "00000", "cc"},
        SelectionCase{"EnterWithNoneHeld", "Enter", false, true, 13, "00000", ""},
        SelectionCase{"EnterWithAllHeld", "1 2 3 4 5 Enter", false, true, 13, "11111", "ccccc"},
        SelectionCase{"PlacesAreIndependent", "5 2 5 4 Enter", false, true, 13, "01010", "cccc"},
        SelectionCase{"EnterEndsAtOnce", "2 Enter 3", false, true, 13, "01000", "c"},
        SelectionCase{"UpperQQuits", "2 Q 3", false, true, 27, "01000", "c"},
        SelectionCase{"LowerQQuits", "q", false, true, 27, "00000", ""},
        SelectionCase{"EscQuits", "4 Esc", false, true, 27, "00010", "c"},
        // Page Down is 0 and then scan code 81, the code of Q.
        SelectionCase{"PageDownQuitsLikeQ", "1 PgDn", false, true, 27, "10000", "c"},
        // Their scan codes are other letters (H, P, K, M, I, G, O, R, S, ;..D),
        // or lie beyond every key the selection knows.
        SelectionCase{"OtherKeysDoNothing",
                      "0 6 9 a h w Space Tab Backspace Up Down Left Right PgUp Home End Ins Del "
                      "F1 F5 F10 F11 F12 Enter",
                      false, true, 13, "00000", ""},
        SelectionCase{"SilentWithSoundOff", "1 1 2 Enter", false, false, 13, "01000", ""}),
    test::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Clicks, SelectHoldsCases,
    ::testing::Values(
        SelectionCase{"KeyCap1", "click:100,270 Enter", true, true, 13, "10000", "c"},
        SelectionCase{"HoldSlot2", "click:200,245 Enter", true, true, 13, "01000", "c"},
        SelectionCase{"Card3", "click:300,180 Enter", true, true, 13, "00100", "c"},
        // Key cap, slot and card of place 4 are one toggle.
        SelectionCase{"KeyCapSlotAndCardOfOnePlace",
                      "click:414,261 click:454,256 click:388,200 Enter", true, true, 13, "00010",
                      "ccc"},
        SelectionCase{"Card1UpToItsLastColumn", "click:138,225 Enter", true, true, 13, "10000",
                      "c"},
        SelectionCase{"Card5Corners", "click:498,145 click:568,225 Enter", true, true, 13, "00000",
                      "cc"},
        SelectionCase{"Card2RightColumnsBeep", "click:240,180 click:239,145 click:248,225 Enter",
                      true, true, 13, "00000", "bbb"},
        SelectionCase{"GapBetweenSlotAndKeyCapBeeps", "click:100,258 Enter", true, true, 13,
                      "00000", "b"},
        SelectionCase{"BeepThenCardStillWorks", "click:240,180 click:170,180 Enter", true, true, 13,
                      "01000", "bc"},
        SelectionCase{"BeepWithSoundOff", "click:240,180 click:170,180 Enter", true, false, 13,
                      "01000", "b"},
        // The pointer starts on key cap 1.
        SelectionCase{"PressAtTheStartPlace", "press release Enter", true, true, 13, "10000", "c"},
        SelectionCase{"PressMoveReleaseActsOnce", "move:100,270 press move:200,270 release Enter",
                      true, true, 13, "10000", "c"},
        SelectionCase{"EnterKeyCapEnds", "click:170,180 click:290,300 1", true, true, 13, "01000",
                      "c"},
        SelectionCase{"EnterKeyCapFarCorner", "click:350,330", true, true, 13, "00000", ""},
        SelectionCase{"BetPanelQKeyCapQuits", "click:300,180 click:20,70 1", true, true, 27,
                      "00100", "c"},
        SelectionCase{"KeysAndClicksTogether", "click:100,270 2 click:530,270 5 q", true, true, 27,
                      "11000", "cccc"},
        SelectionCase{"EscWithTheMouse", "Esc", true, true, 27, "00000", ""}),
    test::CaseName);

TEST(SelectHolds, HoldClickIsOne15MsToneOf1500Hz) {
  std::vector<std::string> steps;
  const auto result = RunMouseSession(
      "4 4 Enter",
      [&] {
        EnterTable();
        SoundOn = true;
        platform::ClearTrace();
        SelectHolds();
        // Each trace line is "<ms> <what>"; the times are of no interest here.
        for (const std::string& line : platform::TraceLines()) {
          steps.push_back(line.substr(line.find(' ') + 1));
        }
      },
      false);
  SoundOn = false;
  ASSERT_EQ(result.exit_code, 0);
  const std::vector<std::string> click = {"sound 1500", "delay 15", "nosound"};
  std::vector<std::string> two_clicks = click;
  two_clicks.insert(two_clicks.end(), click.begin(), click.end());
  EXPECT_EQ(steps, two_clicks);
}

TEST(SelectHolds, WaitsUntilEnterOrQuit) {
  // Toggles alone never end the selection: it is still reading when the
  // script runs out.
  EXPECT_EQ(RunSelection("1 2 3", false, true).exit_code, 3);
  EXPECT_EQ(RunSelection("click:100,270 click:240,180", true, true).exit_code, 3);
}

TEST(SelectHolds, AButtonStillHeldFromTheBetIsNoPress) {
  // The bet was clicked and the button is still down when the selection puts
  // the pointer on key cap 1: letting go there must not hold card 1.
  std::string held;
  const auto result = RunMouseSession(
      // The first read of the selection still finds the button down.
      "press move:105,275 release Enter", [&] {
        EnterTable();
        MousePresent = MouseReset() == -1;
        SoundOn = true;
        MouseRead(MouseButtons, MouseNewX, MouseNewY);
        ASSERT_EQ(MouseButtons, 1);
        PointerSaveGuard save;
        SelectHolds();
        held = HeldText();
      });
  MousePresent = false;
  SoundOn = false;
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(held, "00000");
  EXPECT_TRUE(result.tones_hz.empty());
}

// A rectangle of the screen, both corners included.
struct Area {
  int x1, y1, x2, y2;
  int Pixels() const { return (x2 - x1 + 1) * (y2 - y1 + 1); }
};

std::vector<uint8_t> PixelsIn(const Pixels& screen, const Area& a) {
  std::vector<uint8_t> pixels;
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) pixels.push_back(PixelOf(screen, x, y));
  return pixels;
}

struct Text {
  int x, y;
  std::string text;
};

// The area as the kernel alone draws it: filled with `face`, then the texts
// written on it in `colour` with the game's resting text settings.
std::vector<uint8_t> KernelDrawn(const Area& a, uint16_t face, int16_t colour,
                                 const std::vector<Text>& texts) {
  std::vector<uint8_t> pixels;
  RunMouseSession(
      "",
      [&] {
        EnterTable();
        SetFillStyle(SolidFill, face);
        Bar(static_cast<int16_t>(a.x1), static_cast<int16_t>(a.y1), static_cast<int16_t>(a.x2),
            static_cast<int16_t>(a.y2));
        SetColor(colour);
        for (const Text& t : texts) {
          OutTextXY(static_cast<int16_t>(t.x), static_cast<int16_t>(t.y), t.text);
        }
        pixels = PixelsIn(platform::Screen().pixels, a);
      },
      false);
  return pixels;
}

int Column(int place, int x) { return x + 110 * (place - 1); }

// The black face of the HOLD slot of place 1..5, where its label is written.
Area SlotFace(int place) { return {Column(place, 79), 241, Column(place, 119), 251}; }

std::vector<uint8_t> FacePixels(const Pixels& screen, int place) {
  return PixelsIn(screen, SlotFace(place));
}

std::vector<uint8_t> ExpectedLabelledFace(int place) {
  return KernelDrawn(SlotFace(place), Black, White, {{Column(place, 84), 247, "HOLD"}});
}

const std::vector<uint8_t> kBlankFace(static_cast<std::size_t>(SlotFace(1).Pixels()), Black);

class HoldLabels : public ::testing::TestWithParam<int> {};

TEST_P(HoldLabels, WhiteWhileHeldAndPaintedOverWhenReleased) {
  const int place = GetParam();
  const std::string key = std::to_string(place);
  const std::vector<uint8_t> labelled = ExpectedLabelledFace(place);
  ASSERT_NE(labelled, kBlankFace);

  const HoldRun held = RunSelection(key + " Enter", false, false);
  const HoldRun released = RunSelection(key + " " + key + " Enter", false, false);
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE("slot " + std::to_string(p));
    EXPECT_EQ(FacePixels(held.screen, p), p == place ? labelled : kBlankFace);
    EXPECT_EQ(FacePixels(released.screen, p), kBlankFace);
  }
  // Only the label changed: the rest of the table is as after no toggle.
  EXPECT_TRUE(released.screen == RunSelection("Enter", false, false).screen);
}

INSTANTIATE_TEST_SUITE_P(Places, HoldLabels, ::testing::Range(1, 6));

TEST(SelectHolds, PointerLeavesNoTraceOnTheLabels) {
  // Clicking a slot puts the pointer over the very label being written; the
  // table must end exactly as with the keys, the pointer gone.
  struct Pair {
    const char* clicks;
    const char* keys;
  };
  for (const Pair& pair : {Pair{"click:90,245 click:300,245 Enter", "1 3 Enter"},
                           Pair{"click:90,245 click:92,246 Enter", "1 1 Enter"},
                           Pair{"move:600,30 Enter", "Enter"}, Pair{"click:20,70", "Esc"}}) {
    SCOPED_TRACE(pair.clicks);
    const HoldRun clicked = RunSelection(pair.clicks, true, false);
    const HoldRun typed = RunSelection(pair.keys, false, false);
    ASSERT_EQ(clicked.exit_code, 0);
    EXPECT_EQ(clicked.held, typed.held);
    EXPECT_TRUE(clicked.screen == typed.screen);
  }
}

TEST(SelectHolds, NextSelectionStartsWithNoCardHeld) {
  std::string held_after_first, held_after_second;
  Pixels after_second{};
  const auto result = RunMouseSession(
      "1 2 3 4 5 Enter Enter",
      [&] {
        EnterTable();
        SelectHolds();
        held_after_first = HeldText();
        SelectHolds();
        held_after_second = HeldText();
        after_second = platform::Screen().pixels;
      },
      false);
  ASSERT_EQ(result.exit_code, 0);
  EXPECT_EQ(held_after_first, "11111");
  EXPECT_EQ(held_after_second, "00000");
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(FacePixels(after_second, p), kBlankFace) << "slot " << p;
}

struct Sample {
  int x, y;
  uint8_t colour;
  const char* what;
};

// Points of the controls of place 1 (repeated 110 pixels apart for the
// others), of the ENTER key cap and of the instruction box.
const std::vector<Sample> kPlaceSamples = {
    {75, 237, DarkGray, "slot top bevel"},
    {76, 246, DarkGray, "slot left bevel"},
    {123, 250, White, "slot right bevel"},
    {100, 255, White, "slot bottom bevel"},
    {80, 242, Black, "slot face"},
    {73, 236, kFelt, "left of the slot"},
    {125, 256, kFelt, "right of the slot"},
    {82, 259, Black, "backing corner"},
    {116, 288, Black, "backing far corner"},
    {83, 270, Black, "backing left of key cap"},
    {100, 287, Black, "backing below key cap"},
    {86, 262, White, "key cap top bevel"},
    {85, 280, White, "key cap left bevel"},
    {100, 285, DarkGray, "key cap bottom bevel"},
    {113, 270, DarkGray, "key cap right bevel"},
    {90, 267, LightGray, "key cap face"},
    {81, 258, kFelt, "between slot and backing"},
    {117, 289, kFelt, "past the backing"},
    // The innermost bevel columns, which a narrower bevel would give to the face.
    {78, 246, DarkGray, "slot left bevel inside"},
    {120, 246, White, "slot right bevel inside"},
    {88, 274, White, "key cap left bevel inside"},
    {110, 274, DarkGray, "key cap right bevel inside"},
};
const std::vector<Sample> kEnterAndBoxSamples = {
    {287, 298, Black, "ENTER backing corner"},
    {351, 332, Black, "ENTER backing far corner"},
    {290, 301, White, "ENTER key cap top bevel"},
    {340, 329, DarkGray, "ENTER bottom bevel"},
    {296, 306, LightGray, "ENTER face"},
    {286, 310, kFelt, "left of the ENTER backing"},
    {220, 10, DarkGray, "box top bevel"},
    {418, 88, White, "box bottom right bevel"},
    {225, 15, Black, "box face"},
    {218, 50, kFelt, "left of the box"},
    {420, 50, kFelt, "right of the box"},
    {293, 315, White, "ENTER left bevel inside"},
    {345, 315, DarkGray, "ENTER right bevel inside"},
    {223, 50, DarkGray, "box left bevel inside"},
    {415, 50, White, "box right bevel inside"},
};

TEST(SelectHolds, DrawsTheControls) {
  const HoldRun run = RunSelection("1 3 Enter", false, false);
  for (int p = 1; p <= 5; ++p) {
    for (const Sample& s : kPlaceSamples) {
      EXPECT_EQ(PixelOf(run.screen, Column(p, s.x), s.y), s.colour) << s.what << " of place " << p;
    }
  }
  for (const Sample& s : kEnterAndBoxSamples) {
    EXPECT_EQ(PixelOf(run.screen, s.x, s.y), s.colour) << s.what;
  }
  std::string error;
  EXPECT_TRUE(platform::WriteScreenPng(std::string(LOOK_DIR) + "/hold_selection.png", &error))
      << error;
}

TEST(SelectHolds, TextsOnTheControls) {
  // Each face with its text must match, to the pixel, what the kernel draws
  // on its own from the text and its place.
  const Pixels screen = RunSelection("Enter", false, false).screen;
  for (int p = 1; p <= 5; ++p) {
    const Area key_face = {Column(p, 89), 266, Column(p, 109), 281};
    EXPECT_EQ(PixelsIn(screen, key_face),
              KernelDrawn(key_face, LightGray, Black, {{Column(p, 96), 274, std::to_string(p)}}))
        << "key cap " << p;
  }
  const Area enter_face = {294, 305, 344, 325};
  EXPECT_EQ(PixelsIn(screen, enter_face),
            KernelDrawn(enter_face, LightGray, Black, {{300, 316, "ENTER"}}));
  // The row of y = 70 stays empty.
  const Area box_face = {224, 14, 414, 84};
  EXPECT_EQ(PixelsIn(screen, box_face), KernelDrawn(box_face, Black, White,
                                                    {{226, 20, "Select card(s) to HOLD"},
                                                     {226, 30, "(if any) with indicated"},
                                                     {226, 40, "keys. Keys are toggles-"},
                                                     {226, 50, "just press again if you"},
                                                     {226, 60, "you make a mistake. "},
                                                     {226, 80, "Press ENTER when ready. "}}));
}

TEST(SelectHolds, LeavesWhiteSetAfterAToggle) {
  // The label is painted over in black, but what follows draws on in white.
  int16_t colour = -1;
  const auto result = RunMouseSession(
      "2 2 Enter",
      [&] {
        EnterTable();
        SelectHolds();
        colour = GetColor();
      },
      false);
  ASSERT_EQ(result.exit_code, 0);
  EXPECT_EQ(colour, White);
}

}  // namespace
}  // namespace dealwise
