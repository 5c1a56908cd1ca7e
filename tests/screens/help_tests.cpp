// The help text, and the help window driven by scripted keys and clicks: which
// page it shows, when it beeps, what F5 sends to the printer, what it draws
// and what it puts back. One test leaves the open window as help_window.png
// to look at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/runtime.h"
#include "platform/session_parts.h"
#include "rules/game_state.h"
#include "screens/help_text.h"
#include "screens/help_viewer.h"
#include "support/case_name.h"
#include "support/mouse_session.h"
#include "support/path_override.h"
#include "support/screen_probe.h"
#include "support/stalled_pipe.h"
#include "support/temp_dir.h"
#include "support/toolkit_fixture.h"
#include "table_fixture.h"
#include "toolkit/window_stack.h"

namespace dealwise {
namespace {

using mouse_test::ErrorBeeps;
using mouse_test::PointerSaveGuard;
using test::Box;
using test::CopyScreen;
using test::PathOverride;
using test::PixelSet;
using test::ScreenPixels;
using test::TempDir;

// ---- The help text ----

TEST(HelpText, EveryLineIs34CharactersBeginningWithABlankButLine44) {
  ASSERT_EQ(HelpText.size(), 100u);
  for (int n = 1; n <= 100; ++n) {
    const std::string_view line = HelpText[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(line.size(), n == 44 ? 33u : 34u) << "line " << n;
    EXPECT_EQ(line.substr(0, 1), " ") << "line " << n;
  }
}

TEST(HelpText, LinesReadExactly) {
  struct Case {
    int line;
    const char* text;
  };
  for (const Case& c : {
           Case{1, " GENERAL:          (Top of Help)  "},
           Case{10, " enough, you lose your money.     "},
           Case{13, "  \"INSERT 1 to 5 COINS\"  to begin."},
           Case{17, " dollars, you play 1 to 5 \"coins\" "},
           Case{33, " that are NOT marked \"HOLD\" will  "},
           Case{44, " bet based on that hand's value. "},
           Case{49, " the current bet when the calcula-"},
           Case{67, " Either [now on] or [now off].    "},
           Case{68, " \"Beeps\" indicating an error in   "},
           Case{72, "  > DEALWISE [S][T][G]            "},
           Case{91, " REQUISTE END STUFF:              "},
           Case{95, "                                  "},
           Case{100, "                 (Bottom of Help) "},
       }) {
    EXPECT_EQ(HelpText[static_cast<std::size_t>(c.line - 1)], c.text) << "line " << c.line;
  }
}

// Every line fits between the left edge of the text area and the key caps,
// so that clearing x 180..380 takes the whole page away.
TEST(HelpText, EveryLineFitsTheTextArea) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                StartGraphics();
                                SetTextStyle(SmallFont, HorizDir, 4);
                                for (const std::string_view line : HelpText)
                                  EXPECT_LE(TextWidth(std::string(line)), 201) << line;
                              }),
            0);
}

// ---- The help window ----

// The window's face left of the key caps, where the text stands.
const Box kTextArea = {180, 14, 394, 125};

std::vector<uint8_t> Area(const ScreenPixels& shot, const Box& area) {
  std::vector<uint8_t> pixels;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      pixels.push_back(shot[static_cast<std::size_t>(y * platform::kScreenWidth + x)]);
  return pixels;
}

// The pixels of a text in the Small font at size 4, left-aligned and centred
// on y. Paints over the whole screen.
PixelSet SmallText(const std::string& text, int x, int y, const Box& area) {
  test::ClearTo(Black);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetColor(Yellow);
  OutTextXY(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
  SetTextStyle(DefaultFont, HorizDir, 0);
  return test::PixelsOf(Yellow, area);
}

// The text area as each of the ten pages must look: lines 10p - 9 .. 10p on
// black, the first in white and the others in yellow.
std::array<std::vector<uint8_t>, 10> ReferencePages() {
  std::array<std::vector<uint8_t>, 10> pages;
  test::RunHeadless("", [&pages] {
    StartGraphics();
    SetTextJustify(LeftText, CenterText);
    SetTextStyle(SmallFont, HorizDir, 4);
    for (int page = 1; page <= 10; ++page) {
      test::ClearTo(Black);
      for (int i = 1; i <= 10; ++i) {
        SetColor(i == 1 ? White : Yellow);
        OutTextXY(180, static_cast<int16_t>(13 + 10 * i),
                  std::string(HelpText[static_cast<std::size_t>(10 * (page - 1) + i - 1)]));
      }
      pages[static_cast<std::size_t>(page - 1)] = Area(CopyScreen(), kTextArea);
    }
  });
  return pages;
}

// Drawn in a session of their own, so first asked for outside any other run.
const std::array<std::vector<uint8_t>, 10>& Pages() {
  static const std::array<std::vector<uint8_t>, 10> pages = ReferencePages();
  return pages;
}

// The page whose lines the text area shows exactly, or 0 when it shows none.
int PageShown(const ScreenPixels& shot) {
  const std::array<std::vector<uint8_t>, 10>& pages = Pages();
  const std::vector<uint8_t> shown = Area(shot, kTextArea);
  for (int page = 1; page <= 10; ++page)
    if (shown == pages[static_cast<std::size_t>(page - 1)]) return page;
  return 0;
}

struct HelpSetup {
  bool mouse = false;
  bool button_held = false;      // the click that opened the help is still held
  bool busy_background = false;  // a pattern under the window instead of light blue
  int windows_open = 0;          // windows already open when the help is asked for
  uint32_t heap_bytes = 450000;
  // Where F5 prints; unset: the run has no printer file and uses the spooler.
  std::optional<std::string> printer_path = std::nullopt;
};

struct HelpRun {
  int exit_code = -1;
  bool returned = false;  // ShowHelp came back (else the script ran out inside)
  std::vector<int> tones_hz;
  ScreenPixels before{};  // the screen as the help found it
  ScreenPixels after{};   // on return, or when the script ran out inside the window
  int16_t window_count = -1;
  TextSettingsType text{};
  int16_t colour = -1;
  std::string stderr_text;
  int print_budgets_run_out = -1;  // prints the printer did not take in time
};

class HelpTest : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Pages();
    printer_file_ = dir_.File("printer.txt");
  }
  void TearDown() override {
    MousePresent = false;
    ToolkitTest::TearDown();
  }

  HelpRun Run(const std::string& script, HelpSetup setup = {},
              const std::function<void()>& inside = {}) {
    if (!setup.printer_path) setup.printer_path = printer_file_;
    return RunWith(script, setup, inside);
  }

  // As Run, but with setup.printer_path taken as it is.
  static HelpRun RunWith(const std::string& script, const HelpSetup& setup,
                         const std::function<void()>& inside = {}) {
    platform::Options options = test::HeadlessOptions(script);
    options.mouse = setup.mouse;
    options.heap_bytes = setup.heap_bytes;
    options.printer_path = setup.printer_path;
    ResetToolkitState();
    HelpRun run;
    const auto capture = [&run] {
      run.after = CopyScreen();
      run.window_count = WindowCount;
      GetTextSettings(run.text);
      run.colour = GetColor();
      run.print_budgets_run_out = platform::ActiveParts().printer.budgets_run_out();
      for (const test::TraceEvent& e : test::TraceEvents())
        if (e.what == "sound") run.tones_hz.push_back(static_cast<int>(e.value));
    };
    const auto result = test::RunHeadlessCapturing(options, [&] {
      MouseButtons = MouseNewX = MouseNewY = LastButtons = PointerX = PointerY = 0;
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      MousePresent = setup.mouse && MouseReset() == -1;
      ASSERT_EQ(MousePresent, setup.mouse);
      if (setup.busy_background) {
        test::PaintBusyScreen();
      } else {
        test::ClearTo(LightBlue);
      }
      for (int i = 0; i < setup.windows_open; ++i)
        OpenWindow(static_cast<int16_t>(10 * i), 200, static_cast<int16_t>(10 * i + 40), 240, 5,
                   White, DarkGray, Green);
      PointerSaveGuard save;
      // The caller's wait saw the press that asked for the help, not yet let go.
      if (setup.button_held) MouseRead(MouseButtons, MouseNewX, MouseNewY);
      run.before = CopyScreen();
      platform::ClearTrace();
      try {
        ShowHelp();
      } catch (const ProgramExit&) {
        capture();
        if (inside) inside();
        throw;
      }
      run.returned = true;
      capture();
    });
    run.exit_code = result.exit_code;
    run.stderr_text = result.stderr_text;
    return run;
  }

  std::string Printed() const { return test::ReadFileBytes(printer_file_); }

  TempDir dir_;
  std::string printer_file_;
};

// The whole help text as the printer must get it, `times` times over.
std::string HelpPrintout(int times = 1) {
  std::string text;
  for (int i = 0; i < times; ++i)
    for (const std::string_view line : HelpText) (text += line) += "\r\n";
  return text;
}

std::string Repeat(const std::string& token, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += token + " ";
  return script;
}

struct PageCase {
  const char* name;
  std::string script;
  bool mouse;
  int page;   // shown when the script has run out
  int beeps;  // error beeps, and no other sound at all
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name << " \"" << c.script << '"'; }

class PageCases : public HelpTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCases, PageShownAndBeeps) {
  const PageCase& c = GetParam();
  const HelpRun run = Run(c.script, {.mouse = c.mouse});
  // 3: the window is still open, waiting for more.
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_FALSE(run.returned);
  EXPECT_EQ(PageShown(run.after), c.page);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(c.beeps));
  EXPECT_EQ(run.window_count, 1);
  EXPECT_EQ(Printed(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageCases,
    ::testing::Values(
        PageCase{"OpensOnTheFirstPage", "", false, 1, 0},
        PageCase{"UpOnTheFirstPageBeeps", "Up", false, 1, 1},
        PageCase{"PgUpOnTheFirstPageBeeps", "PgUp", false, 1, 1},
        PageCase{"Down", "Down", false, 2, 0}, PageCase{"PgDn", "PgDn", false, 2, 0},
        PageCase{"NineDownsReachTheLastPage", Repeat("Down", 9), false, 10, 0},
        PageCase{"TenthPgDnBeeps", Repeat("PgDn", 10), false, 10, 1},
        PageCase{"PastTheEndStaysThere", Repeat("PgDn", 12) + "Up", false, 9, 3},
        PageCase{"UpAndPgUpGoBack", "Down Down Down Up PgUp", false, 2, 0},
        PageCase{"BackToTheTopThenBeep", "PgDn Down PgUp Up Up", false, 1, 1},
        PageCase{"EveryPageOnTheWayBack", Repeat("PgDn", 9) + Repeat("PgUp", 8), false, 2, 0},
        // Letters, Enter and the other extended keys do nothing, silently.
        PageCase{"OtherKeysAreSilent", "a Q h Enter Space Tab Backspace 0 9", false, 1, 0},
        PageCase{"OtherExtendedKeysAreSilent", "Left Right Home End Ins Del F1 F4 F6 F10 F12",
                 false, 1, 0},
        PageCase{"OtherKeysBetweenPages", "PgDn x Enter PgDn Left", false, 3, 0},
        PageCase{"KeysWithAMouse", "PgDn PgDn Up", true, 2, 0}),
    test::CaseName);

// The pointer is confined to x 395..420 and y 20..110; the caps' hot spots
// are y 20..40, 55..75 and 90..110.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PageCases,
    ::testing::Values(
        PageCase{"DownKeyCap", "click:407,100", true, 2, 0},
        PageCase{"DownKeyCapCorners", "click:395,90 click:420,110", true, 3, 0},
        PageCase{"UpKeyCapOnTheFirstPageBeeps", "click:407,30", true, 1, 1},
        PageCase{"UpKeyCapCorners", "PgDn PgDn click:395,20 click:420,40", true, 1, 0},
        PageCase{"DownKeyCapOnTheLastPageBeeps", Repeat("click:407,100", 10), true, 10, 1},
        PageCase{"UpAfterDown", "click:407,100 click:407,100 click:407,30", true, 2, 0},
        PageCase{"GapsBetweenTheKeyCapsBeep", "click:407,41 click:407,54 click:395,76 click:420,89",
                 true, 1, 4},
        // Beside the caps: the driver keeps the pointer in the key-cap column.
        PageCase{"LeftOfTheDownKeyCapIsOnIt", "click:250,100", true, 2, 0},
        PageCase{"RightOfTheGapIsInTheGap", "click:600,48", true, 1, 1},
        PageCase{"BelowTheDownKeyCapIsOnIt", "click:407,200", true, 2, 0},
        // One press, however long it is held and wherever it is let go.
        PageCase{"HoldAndMove", "move:407,100 press move:407,30 release", true, 2, 0},
        // The pointer starts on the page-down key cap.
        PageCase{"PressAtTheStartPlace", "press", true, 2, 0}),
    test::CaseName);

// A button held from the click that opened the help presses nothing on the
// page-down key cap under the start place; the next press does.
TEST_F(HelpTest, AButtonHeldFromTheOpeningClickPressesNothing) {
  const HelpRun held = Run("press release", {.mouse = true, .button_held = true});
  EXPECT_EQ(PageShown(held.after), 1);
  EXPECT_EQ(held.tones_hz, ErrorBeeps(0));
  const HelpRun again = Run("press release press", {.mouse = true, .button_held = true});
  EXPECT_EQ(PageShown(again.after), 2);
}

struct LeaveCase {
  const char* name;
  std::string script;
  bool mouse;
};

TEST_F(HelpTest, EscOrTheEscKeyCapPutsTheScreenBack) {
  for (const LeaveCase& c : {
           LeaveCase{"Esc", "Esc", false},
           LeaveCase{"EscAfterPaging", "PgDn PgDn F5 PgUp Esc", false},
           LeaveCase{"EscWithAMouse", "click:407,100 Esc", true},
           LeaveCase{"EscKeyCap", "click:407,65", true},
           LeaveCase{"EscKeyCapCorners", "click:395,55", true},
           LeaveCase{"EscKeyCapFarCorner", "PgDn click:420,75", true},
       }) {
    SCOPED_TRACE(c.name);
    const HelpRun run = Run(c.script, {.mouse = c.mouse, .busy_background = true});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.returned);
    EXPECT_TRUE(run.after == run.before);
    EXPECT_EQ(run.window_count, 0);
    // The default font again; the justification as it was; yellow from the
    // last line drawn.
    EXPECT_EQ(run.text.Font, DefaultFont);
    EXPECT_EQ(run.text.Direction, HorizDir);
    EXPECT_EQ(run.text.CharSize, 0u);
    EXPECT_EQ(run.text.Horiz, LeftText);
    EXPECT_EQ(run.text.Vert, CenterText);
    EXPECT_EQ(run.colour, Yellow);
    EXPECT_EQ(run.tones_hz, ErrorBeeps(0));
  }
}

TEST_F(HelpTest, WaitsUntilEsc) {
  EXPECT_EQ(Run("PgDn a Enter").exit_code, 3);
  EXPECT_EQ(Run("click:407,100 click:407,30 click:407,48", {.mouse = true}).exit_code, 3);
}

TEST_F(HelpTest, EveryVisitStartsOnTheFirstPage) {
  // Two visits in one run: the second opens on line 1 again.
  int second_page = 0;
  platform::Options options = test::HeadlessOptions("PgDn PgDn Esc");
  options.printer_path = printer_file_;
  EXPECT_EQ(test::RunHeadless(options,
                              [&] {
                                StartGraphics();
                                SetTextJustify(LeftText, CenterText);
                                MousePresent = false;
                                ShowHelp();
                                try {
                                  ShowHelp();
                                } catch (const ProgramExit&) {
                                  second_page = PageShown(CopyScreen());
                                  throw;
                                }
                              }),
            3);
  EXPECT_EQ(second_page, 1);
}

// ---- Printing ----

TEST_F(HelpTest, F5PrintsTheWholeTextWhicheverPageIsShown) {
  struct Case {
    std::string script;
    int page;
    int copies;
  };
  for (const Case& c :
       {Case{"F5", 1, 1}, Case{"PgDn PgDn PgDn PgDn F5", 5, 1}, Case{"F5 PgDn F5", 2, 2},
        Case{Repeat("PgDn", 9) + "F5", 10, 1}, Case{Repeat("PgDn", 9), 10, 0}}) {
    SCOPED_TRACE(c.script);
    std::filesystem::remove(printer_file_);
    const HelpRun run = Run(c.script);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(PageShown(run.after), c.page);
    EXPECT_EQ(run.tones_hz, ErrorBeeps(0));
    EXPECT_EQ(Printed(), HelpPrintout(c.copies));
  }
}

TEST_F(HelpTest, PrintedLinesKeepTheirBlanksAndEndInCarriageReturnLineFeed) {
  ASSERT_EQ(Run("F5 Esc").exit_code, 0);
  const std::string printed = Printed();
  // 99 lines of 34 characters, one of 33, each with two line-end bytes.
  EXPECT_EQ(printed.size(), 99u * 36 + 35);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < printed.size();) {
    const std::size_t end = printed.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(printed.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], " GENERAL:          (Top of Help)  ");
  EXPECT_EQ(lines[43], " bet based on that hand's value. ");
  EXPECT_EQ(lines[94], std::string(34, ' '));
  EXPECT_EQ(lines[99], "                 (Bottom of Help) ");
}

// Printing shows nothing: the screen after F5 is the one without it.
TEST_F(HelpTest, PrintingChangesNothingOnTheScreen) {
  const HelpRun without = Run("PgDn PgDn");
  const HelpRun with = Run("PgDn F5 PgDn");
  EXPECT_TRUE(with.after == without.after);
  EXPECT_EQ(PageShown(with.after), 3);
}

// Whatever the printer does, the viewer carries on, silently.
TEST_F(HelpTest, AFailingPrinterNeitherStopsTheViewerNorShowsAnything) {
  const HelpRun reference = Run("PgDn PgDn");
  test::WriteFileBytes(dir_.File("plain"), "x");
  for (const std::string& path : {std::string("/dev/full"), dir_.File("missing-dir/out.txt"),
                                  dir_.File("plain/out.txt"), dir_.path().string()}) {
    SCOPED_TRACE(path);
    const HelpRun run = RunWith("PgDn F5 F5 PgDn", {.printer_path = path});
    EXPECT_EQ(run.exit_code, 3);
    // Only the word that the script ran out, as without the failure.
    EXPECT_EQ(run.stderr_text, reference.stderr_text);
    EXPECT_EQ(run.tones_hz, ErrorBeeps(0));
    EXPECT_TRUE(run.after == reference.after);
  }
  EXPECT_EQ(test::ReadFileBytes(dir_.File("plain")), "x");
}

// F5 thirty times at a printer that never reads (a named pipe already full):
// each print gives up once, when its budget runs out, so the viewer is held
// for thirty budgets, not for the minutes of thirty 100-line prints waiting
// line by line.
TEST_F(HelpTest, ThirtyPrintsToAStalledPrinterHoldTheViewerSecondsNotMinutes) {
  const std::string fifo = dir_.File("printer.fifo");
  const test::StalledPipe pipe(fifo);
  ASSERT_TRUE(pipe.ready());
  const HelpRun run = RunWith(Repeat("F5", 30) + "Esc", {.printer_path = fifo});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.returned);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(0));
  EXPECT_EQ(run.print_budgets_run_out, 30);
}

// Without a printer file the text goes to the system's spooler as one job.
TEST_F(HelpTest, WithoutAPrinterFileTheSpoolerGetsTheText) {
  const std::string job = dir_.File("job.txt");
  std::filesystem::create_directories(dir_.path() / "bin");
  const std::string lp = dir_.File("bin/lp");
  test::WriteFileBytes(lp, "#!/bin/sh\ncat >> '" + job + "'\n");
  ASSERT_EQ(::chmod(lp.c_str(), 0755), 0);
  {
    PathOverride path(dir_.File("bin") + ":/bin:/usr/bin");
    const HelpRun run = RunWith("F5 PgDn Esc", {});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.stderr_text, "");
  }
  EXPECT_EQ(test::ReadFileBytes(job), HelpPrintout());
}

TEST_F(HelpTest, WithoutAnySpoolerTheTextIsDroppedQuietly) {
  const HelpRun reference = Run("PgDn");
  PathOverride path(dir_.path().string());  // no lp there
  const HelpRun run = RunWith("F5 PgDn F5", {});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.stderr_text, reference.stderr_text);
  EXPECT_EQ(run.tones_hz, ErrorBeeps(0));
  EXPECT_TRUE(run.after == reference.after);
}

// ---- The window itself ----

void ExpectBlackTextInCap(const ScreenPixels& shot, const PixelSet& expected, const Box& face) {
  PixelSet shown;
  for (int y = face.y1; y <= face.y2; ++y)
    for (int x = face.x1; x <= face.x2; ++x)
      if (shot[static_cast<std::size_t>(y * platform::kScreenWidth + x)] == Black)
        shown.emplace(x, y);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, expected);
}

TEST_F(HelpTest, DrawsTheWindowTheKeyCapsAndTheFirstPage) {
  const HelpRun run = Run("", {}, [] {
    std::string error;
    EXPECT_TRUE(platform::WriteScreenPng(LOOK_DIR "/help_window.png", &error)) << error;
    // A sunken black window and three raised light gray key caps on it.
    test::ExpectPanel(175, 9, 255, 121, DarkGray, White, Black, LightBlue);
    for (const int y : {20, 55, 90})
      test::ExpectPanel(395, y, 25, 22, White, DarkGray, LightGray, Black);
    const ScreenPixels shot = CopyScreen();
    // The arrows of the 8 x 8 font centred on their caps, "Esc" in the Small
    // font on the middle one, all in black.
    const Box up_face = {400, 25, 415, 37}, esc_face = {400, 60, 415, 72},
              down_face = {400, 95, 415, 107};
    ExpectBlackTextInCap(
        shot, test::TextPixels(std::string(1, '\x18'), 407, 32, CenterText, up_face), up_face);
    ExpectBlackTextInCap(
        shot, test::TextPixels(std::string(1, '\x19'), 407, 102, CenterText, down_face), down_face);
    ExpectBlackTextInCap(shot, SmallText("Esc", 400, 65, esc_face), esc_face);
    EXPECT_EQ(PageShown(shot), 1);
  });
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.window_count, 1);
  // The outside of the window is as it was.
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x)
      if (x < 175 || x > 430 || y < 9 || y > 130) {
        ASSERT_EQ(run.after[static_cast<std::size_t>(y * 640 + x)], LightBlue) << x << "," << y;
      }
}

TEST_F(HelpTest, WithAMouseThePointingHandStandsOnThePageDownKeyCap) {
  const HelpRun run = Run("", {.mouse = true});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(PointerX, 412);
  EXPECT_EQ(PointerY, 96);
  // The finger tip of the pointing hand at the start place.
  EXPECT_EQ(run.after[96 * 640 + 412], DarkGray);
  EXPECT_EQ(run.after[97 * 640 + 413], White);
  EXPECT_EQ(PageShown(run.after), 1);
}

// A window that cannot be opened skips the help: the alert's key is the only
// one read, and the caller gets its screen back as it was.
TEST_F(HelpTest, AWindowThatCannotOpenSkipsTheHelp) {
  struct Case {
    const char* name;
    HelpSetup setup;
  };
  for (const Case& c : {Case{"FiveWindowsOpen", {.windows_open = 5}},
                        Case{"TooLittleMemory", {.heap_bytes = 12000}}}) {
    SCOPED_TRACE(c.name);
    const HelpRun run = Run("x", c.setup);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.returned);
    EXPECT_EQ(run.window_count, c.setup.windows_open);
    EXPECT_EQ(WindowFailed, 1);
    EXPECT_TRUE(run.after == run.before);
  }
}

}  // namespace
}  // namespace dealwise
