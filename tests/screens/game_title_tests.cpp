// The whole program from its start to the first bet prompt: the command-line
// letters, and the title screen with its keys, clicks and pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "game_phases.h"
#include "game_run.h"
#include "game_screen.h"
#include "platform/graph/graph.h"
#include "support/case_name.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

// ---- The command line ----

// Long enough for a start under the sanitizers on a busy machine, short
// enough that a start that never ends fails soon.
constexpr std::chrono::milliseconds kStartLimit{30000};

struct LettersCase {
  const char* name;
  std::vector<std::string> letters;
  std::string param_letters;
  bool sound;
  const char* low_pair;
  bool gray;
};

class CommandLetters : public testing::TestWithParam<LettersCase> {};

// S and T, then parameters of one other letter, count of them in all.
std::vector<std::string> ManyParameters(int count) {
  std::vector<std::string> letters(static_cast<size_t>(count), "x");
  letters[0] = "s";
  letters[1] = "t";
  return letters;
}

TEST_P(CommandLetters, SetTheGameAndShowOnTheTable) {
  const LettersCase& c = GetParam();
  const GameResult run = RunGame("b Q", {.letters = c.letters, .time_limit = kStartLimit});
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Get("ParamLetters"), c.param_letters);
  EXPECT_EQ(run.Int("SoundOn"), c.sound);
  EXPECT_EQ(run.Get("LowPairName"), c.low_pair);
  EXPECT_EQ(run.Int("GrayMode"), c.gray);
  EXPECT_EQ(run.Int("BackColor"), c.gray ? LightGray : LightBlue);

  // The five backs of the start-up make their deal clicks only with sound.
  EXPECT_EQ(run.Count("sound", 150), c.sound ? 5 : 0);
  EXPECT_EQ(run.Count("delay", 75), 5);
  ASSERT_TRUE(run.screen);
  EXPECT_EQ(run.screen->At(20, 140), c.gray ? LightGray : LightBlue);
  const std::string label =
      std::string(c.low_pair == std::string("Tens") ? "TENS" : "JACKS") + " OR BETTER";
  EXPECT_TRUE(ShowsText(*run.screen, label, 450, 29, White));
}

INSTANTIATE_TEST_SUITE_P(
    Game, CommandLetters,
    testing::Values(LettersCase{"None", {}, "", false, "Jacks", false},
                    LettersCase{"S", {"S"}, "S", true, "Jacks", false},
                    LettersCase{"LowerSAndT", {"s", "t"}, "ST", true, "Tens", false},
                    // Only the first two characters of the joined line count.
                    LettersCase{"SAndTAndG", {"S", "T", "G"}, "ST", true, "Tens", false},
                    LettersCase{"TG", {"TG"}, "TG", false, "Tens", true},
                    LettersCase{"Gst", {"gst"}, "GS", true, "Jacks", true},
                    LettersCase{"SlashS", {"/S"}, "/S", true, "Jacks", false},
                    LettersCase{"XYS", {"XYS"}, "XY", false, "Jacks", false},
                    // Counts past a 16-bit counter: at 32767 it could never end
                    // its loop, at 32768 it turns negative, at 65537 it wraps to 1.
                    LettersCase{"Params32767", ManyParameters(32767), "ST", true, "Tens", false},
                    LettersCase{"Params32768", ManyParameters(32768), "ST", true, "Tens", false},
                    LettersCase{"Params65537", ManyParameters(65537), "ST", true, "Tens", false}),
    test::CaseName);

// ---- Title screen keys ----

struct TitleKeysCase {
  const char* name;
  std::string keys;
  bool begins;  // otherwise the game ends on the title screen
  int beeps;
};

class TitleKeys : public testing::TestWithParam<TitleKeysCase> {};

TEST_P(TitleKeys, BeginHelpOrQuit) {
  const TitleKeysCase& c = GetParam();
  // A Q at the bet prompt ends a game that has begun.
  const GameResult run = RunGame(c.keys + (c.begins ? " Q" : ""));
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Count("sound", 500), c.beeps);
  EXPECT_EQ(run.Int("MousePresent"), 0);
  // Only a game that began has drawn the table and turned the cards face down.
  EXPECT_EQ(run.Count("delay", 75), c.begins ? 5 : 0);
  EXPECT_EQ(run.Get("CommandKey"), c.begins ? "Q" : "");
  ASSERT_TRUE(run.screen);
  const bool title_shown =
      ShowsText(*run.screen, "WELCOME TO ZANDERLY COMPUTER VIDEO POKER", 170, 20, Yellow);
  EXPECT_EQ(title_shown, !c.begins);
}

INSTANTIATE_TEST_SUITE_P(Game, TitleKeys,
                         testing::Values(TitleKeysCase{"LowerB", "b", true, 0},
                                         TitleKeysCase{"UpperB", "B", true, 0},
                                         // F8 is 0 and then its scan code 66, the letter B.
                                         TitleKeysCase{"F8", "F8", true, 1},
                                         TitleKeysCase{"EnterBeeps", "Enter b", true, 1},
                                         TitleKeysCase{"SpacesBeep", "Space Space x b", true, 3},
                                         TitleKeysCase{"HelpThenBegin", "h Esc b", true, 0},
                                         // The up arrow's scan code 72 is the letter H.
                                         TitleKeysCase{"UpIsHelp", "Up Esc B", true, 1},
                                         TitleKeysCase{"LowerQ", "q", false, 0},
                                         TitleKeysCase{"UpperQ", "Q", false, 0},
                                         TitleKeysCase{"Esc", "Esc", false, 0},
                                         // Page Down's scan code 81 is the letter Q.
                                         TitleKeysCase{"PgDn", "PgDn", false, 1},
                                         TitleKeysCase{"QuitAfterHelp", "H Esc q", false, 0}),
                         test::CaseName);

// ---- Title screen pictures ----

TEST(TitleScreen, DrawsItsTextsCardsAndKeyCapsOverTheLoadingDisplay) {
  const GameResult run = RunGame("");  // the script ends while the title screen waits
  EXPECT_EQ(run.status, 3);
  ASSERT_TRUE(run.screen);
  const Snapshot& shot = *run.screen;

  // Yellow, the colour the loading display leaves.
  EXPECT_TRUE(ShowsText(shot, "WELCOME TO ZANDERLY COMPUTER VIDEO POKER", 170, 20, Yellow));
  EXPECT_TRUE(ShowsText(shot, "           PRESS LISTED KEY  ", 170, 40, Yellow));
  EXPECT_TRUE(ShowsText(shot, "DEALWISE STUDIO - VERSION 1.0 - JANUARY 2026", 140, 340, Yellow));

  // The fan: each card over the one before, so the ten lies whole on top and
  // only the left strip of the ace shows.
  EXPECT_TRUE(ShowsCard(shot, 64, 20, 10));
  EXPECT_TRUE(ShowsCard(shot, 8, 20, 1, 0, 13));
  EXPECT_TRUE(ShowsCard(shot, 22, 15, 13, 0, 13));
  EXPECT_TRUE(ShowsCard(shot, 36, 12, 12, 0, 13));
  EXPECT_TRUE(ShowsCard(shot, 50, 15, 11, 0, 13));
  // The loading display stays as the backdrop: face 52 whole at the right end.
  EXPECT_TRUE(ShowsCard(shot, 535, 230, 52));

  // Letter caps raised light gray with black letters, word caps sunken black
  // with yellow words, 30 pixels apart.
  for (int y : {30, 60, 90}) {
    EXPECT_EQ(shot.At(510, y), White) << y;  // raised: white upper edge
    EXPECT_EQ(shot.At(516, y + 6), LightGray) << y;
    EXPECT_EQ(shot.At(540, y), DarkGray) << y;  // sunken: dark gray upper edge
    EXPECT_EQ(shot.At(546, y + 6), Black) << y;
  }
  EXPECT_GT(CountIn(shot, 515, 35, 529, 46, Black), 0);
  EXPECT_GT(CountIn(shot, 545, 35, 590, 46, Yellow), 0);
  // No mouse, no pointer: the B key cap is untouched where the pointer would stand.
  EXPECT_EQ(shot.At(528, 42), LightGray);
  EXPECT_EQ(run.Int("MousePresent"), 0);
}

TEST(TitleScreen, HelpPutsTheTitleScreenBackAsItWas) {
  for (const bool mouse : {false, true}) {
    const GameResult before = RunGame("", {.mouse = mouse});
    const GameResult after = RunGame("h Esc", {.mouse = mouse});
    EXPECT_EQ(after.status, 3);
    EXPECT_EQ(after.Int("WindowCount"), 0);
    ASSERT_TRUE(before.screen && after.screen);
    EXPECT_TRUE(before.screen->index == after.screen->index) << "mouse " << mouse;
  }
}

// ---- Title screen with a mouse ----

TEST(TitleScreenMouse, ShowsThePointingHandOnTheBKeyCap) {
  const GameResult run = RunGame("", {.mouse = true});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.Int("MousePresent"), 1);
  EXPECT_EQ(run.Int("PointerX"), 528);
  EXPECT_EQ(run.Int("PointerY"), 42);
  ASSERT_TRUE(run.screen);
  // The pointing hand's finger tip is dark gray at its top-left corner.
  EXPECT_EQ(run.screen->At(528, 42), DarkGray);
  EXPECT_EQ(run.screen->At(529, 43), White);
}

struct TitleClickCase {
  const char* name;
  std::string script;
  bool begins;
  int beeps;
};

class TitleClicks : public testing::TestWithParam<TitleClickCase> {};

TEST_P(TitleClicks, PressTheKeyCaps) {
  const TitleClickCase& c = GetParam();
  const GameResult run = RunGame(c.script + (c.begins ? " Q" : ""), {.mouse = true});
  ExpectCleanEnd(run);
  EXPECT_EQ(run.Int("MousePresent"), 1);
  EXPECT_EQ(run.Count("sound", 500), c.beeps);
  EXPECT_EQ(run.Count("delay", 75), c.begins ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Game, TitleClicks,
    testing::Values(TitleClickCase{"Begin", "click:560,40", true, 0},
                    TitleClickCase{"BeginOnTheCorner", "click:510,30", true, 0},
                    TitleClickCase{"BeginFarCorner", "click:597,50", true, 0},
                    // Between the H and the Q key caps.
                    TitleClickCase{"GapBeeps", "click:530,85 click:530,55 b", true, 2},
                    TitleClickCase{"HelpThenBegin", "click:560,70 Esc click:520,40", true, 0},
                    TitleClickCase{"Quit", "click:560,100", false, 0},
                    TitleClickCase{"QuitByKeyWithMouse", "q", false, 0},
                    // A held button presses once; releasing presses nothing.
                    TitleClickCase{"HoldAndRelease", "move:530,85 press move:530,70 release b",
                                   true, 1}),
    test::CaseName);

TEST(TitleScreenMouse, AfterHelpThePointerIsBackOnTheBKeyCapAndConfined) {
  // The help click, Esc, then a move far outside the title screen's limits.
  const GameResult run = RunGame("click:560,70 Esc", {.mouse = true});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.Int("PointerX"), 528);
  EXPECT_EQ(run.Int("PointerY"), 42);
  const GameResult moved = RunGame("click:560,70 Esc move:10,300", {.mouse = true});
  EXPECT_EQ(moved.Int("PointerX"), 510);
  EXPECT_EQ(moved.Int("PointerY"), 110);
}

}  // namespace
}  // namespace dealwise::test
