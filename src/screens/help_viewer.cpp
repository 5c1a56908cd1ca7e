// The help window: ten lines of the help text at a time in a sunken black
// window, paged with the arrow and page keys or the key caps beside the text,
// printed whole with F5, left with Esc.
#include "screens/help_viewer.h"

#include <cstdint>
#include <string>

#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "platform/printer.h"
#include "rules/bounded_string.h"
#include "rules/game_state.h"
#include "rules/one_based_array.h"
#include "screens/help_text.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/window_stack.h"

namespace dealwise {

namespace {

constexpr int16_t kLinesPerPage = 10;
// The first line of the last page.
constexpr int16_t kLastTop = kHelpLineCount - kLinesPerPage + 1;
// Glyphs of the 8 x 8 font.
constexpr char kUpArrow = 24;
constexpr char kDownArrow = 25;
// The help window's key caps on the page-up, Esc and page-down entries.
constexpr int16_t kPageUpEntry = 1;
constexpr int16_t kEscEntry = 2;
constexpr int16_t kPageDownEntry = 3;

OneBasedArray<BoundedString<34>, kHelpLineCount> HelpLines;
// The line shown first in the window: 1, 11, ..., 91.
int16_t HelpTop = 1;

// Lines HelpTop..HelpTop + 9, the first in white and the rest in yellow.
void DrawPage() {
  for (int16_t i = 1; i <= kLinesPerPage; ++i) {
    SetColor(i == 1 ? White : Yellow);
    OutTextXY(180, static_cast<int16_t>(13 + 10 * i),
              HelpLines[static_cast<std::size_t>(HelpTop + i - 1)]);
  }
}

// Ten lines back (lines < 0) or on; at the first or the last page only the
// error beep. The pointer stays in the key-cap column, clear of the text, so
// it need not be hidden.
void TurnPage(int16_t lines) {
  const auto top = static_cast<int16_t>(HelpTop + lines);
  if (top < 1 || top > kLastTop) {
    ErrorBeep();
    return;
  }
  Bar(180, 14, 380, 124);
  HelpTop = top;
  DrawPage();
}

// Every line as stored, trailing blanks included; the printer channel adds
// the line end and keeps any failure to itself.
void PrintHelp() {
  for (const auto& line : HelpLines) PrinterWriteLine(line);
}

void ExtendedKey(uint8_t scan) {
  switch (scan) {
    case kScanUp:
    case kScanPgUp:
      TurnPage(-kLinesPerPage);
      break;
    case kScanDown:
    case kScanPgDn:
      TurnPage(kLinesPerPage);
      break;
    case kScanF5:
      PrintHelp();
      break;
    default:
      break;
  }
}

void ClickHelpKeyCap(int16_t entry, bool& done) {
  if (entry == kPageUpEntry) TurnPage(-kLinesPerPage);
  if (entry == kEscEntry) done = true;
  if (entry == kPageDownEntry) TurnPage(kLinesPerPage);
}

void RunViewer() {
  for (std::size_t n = 1; n <= HelpLines.size(); ++n) HelpLines[n] = HelpText[n - 1];
  SetColor(Yellow);
  SetTextStyle(SmallFont, HorizDir, 4);
  HelpTop = 1;
  DrawPage();
  SetFillStyle(SolidFill, Black);

  bool done = false;
  while (!done) {
    if (MousePresent) {
      PollMouse(
          HelpWindowMouse, [&done](int16_t entry) { ClickHelpKeyCap(entry, done); },
          [&done] { return done; });
    }
    if (done) break;
    const uint8_t key = ReadKey();
    // A 0 with nothing behind it is a typed character 0, not an extended key.
    if (key == 0 && KeyPressed()) {
      ExtendedKey(ReadKey());
    } else if (key == kEsc) {
      done = true;
    }
  }
  SetTextStyle(DefaultFont, HorizDir, 0);
}

}  // namespace

void ShowHelp() {
  OpenWindow(175, 9, 430, 130, 5, DarkGray, White, Black);
  if (WindowFailed != 0) return;
  DrawKeyCap(395, 20, 5, White, DarkGray, LightGray, Black, std::string(1, kUpArrow));
  DrawKeyCap(395, 90, 5, White, DarkGray, LightGray, Black, std::string(1, kDownArrow));
  DrawKeyCap(395, 55, 5, White, DarkGray, LightGray, Black, " ");
  // In black, the colour the last key cap left, on the blank cap's face.
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(400, 65, "Esc");
  // The start place is the page-down key cap; a button still held from the
  // click that opened the help presses nothing there.
  if (MousePresent) PlacePointer(HelpWindowMouse.place);

  RunViewer();

  if (MousePresent) HidePointer(PointerX, PointerY);
  CloseWindow();
}

}  // namespace dealwise
