/*
 * Turns the coach's tally into a report, given out as text and then in a window. ReportItems
 * computes the five labelled values once for both forms, so they agree in wording and order.
 * CoachReport writes the text before it tries to open the window, so a refused window loses only
 * the display. It also saves the caller's pointer position and restores it at the end.
 */
#include "screens/coach_report.h"

#include <array>
#include <cstdint>

#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/coach_advice.h"
#include "screens/coach_text.h"
#include "toolkit/panels.h"
#include "toolkit/wait_key.h"
#include "toolkit/window_stack.h"

namespace dealwise {

namespace {

constexpr int16_t kBottom = 136;
constexpr int16_t kCapX = 40, kCapY = 106;

// The same corner as the cap DrawReport draws, so a click lands on what is seen; a moved cap takes
// its hot spot and pointer range along.
const std::array<HotSpot, 1> ReportHotSpots = {{
    {.x1 = kCapX, .x2 = kCapX + 57, .y1 = kCapY, .y2 = kCapY + 22},
}};
const MouseScreen ReportMouse = {.table = ReportHotSpots,
                                 .count = 1,
                                 .first_active = 1,
                                 .last_active = 1,
                                 .place = {.min_x = kCapX,
                                           .max_x = kCapX + 57,
                                           .min_y = kCapY,
                                           .max_y = kCapY + 22,
                                           .start_x = kCapX + 28,
                                           .start_y = kCapY + 11}};

struct ReportItem {
  const char* label;
  std::string value;
};

std::array<ReportItem, 5> ReportItems() {
  const CoachTally& s = Coach.tally;
  // Best play's balance: the same bets from the even start, each drawn
  // hand's win replaced by the win best play would expect on it.
  const int64_t best_balance = s.best_wins - s.bets * CoachValueScale();
  // best_wins is scaled but bets is not, hence the multiplication above. With 10 units bet and
  // best wins worth 9.5 units, the last item stands for -0.5 units. Balance is a plain whole
  // number and needs no UnitsText.
  return {{
      {"Hands played", std::to_string(s.hands)},
      {"Holds not the best", std::to_string(s.misses)},
      {"Their cost in units", UnitsText(s.cost)},
      {"Your balance", std::to_string(Balance)},
      {"Best play would expect", UnitsText(best_balance)},
  }};
}

void DrawReport() {
  // Five rows 12 pixels apart put the last at y = 85, above the key cap that starts at 106.
  int16_t y = 37;
  for (const ReportItem& item : ReportItems()) {
    SetColor(White);
    OutTextXY(kCoachTextX, y, item.label);
    DrawCoachValue(y, item.value);
    y = static_cast<int16_t>(y + 12);
  }
  DrawKeyCap(kCapX, kCapY, 5, DarkGray, White, LightGray, Black, "ENTER");
  SetColor(White);
  OutTextXY(kCapX + 65, kCapY + 11, "End the game");
}

// Any whole keystroke, or a click on the key cap.
void WaitForReader() {
  // The pointer is hidden again before either way out, so none is left drawn when CloseWindow
  // runs.
  if (MousePresent) {
    PlacePointer(ReportMouse.place);
    PollMouse(ReportMouse, [](int16_t) { MouseCommand = true; });
    HidePointer(PointerX, PointerY);
    if (MouseCommand) return;
  }
  WaitKey();
}

}  // namespace

std::vector<std::string> CoachReportLines() {
  std::vector<std::string> lines;
  for (const ReportItem& item : ReportItems())
    lines.push_back(std::string(item.label) + ": " + item.value);
  return lines;
}

void WriteCoachReport() {
  if (Coach.report_written) return;
  // Set before the writing, so a later call in the same game returns at once; Coach.Reset() clears
  // it.
  Coach.report_written = true;
  // One write, so that a reader who has stopped reading costs the console's
  // timeout once, not once a line.
  std::string text = "Dealwise coach";
  for (const std::string& line : CoachReportLines()) text += "\n" + line;
  WriteOutputLine(text);
}

void CoachReport(const MouseScreen* pointer_on) {
  WriteCoachReport();

  // Saved here because PlacePointer moves the pointer to the report's own key cap.
  const int16_t pointer_x = PointerX, pointer_y = PointerY;
  const bool pointer_shown = MousePresent && pointer_on != nullptr;
  if (pointer_shown) HidePointer(pointer_x, pointer_y);
  if (OpenCoachWindow(kBottom, "COACH: HOW YOU PLAYED")) {
    DrawReport();
    WaitForReader();
    CloseWindow();
  }
  // Runs even when the window was refused, since the pointer was hidden before the attempt.
  if (pointer_shown) {
    PointerX = pointer_x;
    PointerY = pointer_y;
    DrawPointer(pointer_x, pointer_y, PointerShapeAt(*pointer_on, pointer_x, pointer_y));
  }
}

}  // namespace dealwise
