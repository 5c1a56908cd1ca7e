/*
 * Paints the fixed controls of the hold selection as nested panels; after that only the label
 * inside a slot changes. Column shifts the x of place 1 by 110 pixels per place, so drawing and
 * relabelling hit the same spots. DrawHoldControls has to run first, because a label is plain text
 * on the black face of its slot.
 */
#include "screens/hold_controls.h"

#include <array>

#include "platform/graph/graph.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/text_utils.h"

namespace dealwise {

namespace {

// The controls of place p stand 110 pixels apart, as the cards do.
int16_t Column(int16_t place, int16_t x) { return static_cast<int16_t>(x + 110 * (place - 1)); }

struct InstructionLine {
  int16_t y;
  const char* text;
};

// The line at y = 70 is left empty, to set the last line apart.
constexpr std::array<InstructionLine, 6> kInstructions = {{
    {20, "Select card(s) to HOLD"},
    {30, "(if any) with indicated"},
    {40, "keys. Keys are toggles-"},
    {50, "just press again if you"},
    {60, "you make a mistake. "},
    {80, "Press ENTER when ready. "},
}};

}  // namespace

void DrawHoldControls() {
  for (int16_t p = 1; p <= 5; ++p) {
    // Place 3 gets its slot at 74 + 110 * 2 = 294.
    DrawPanel(Column(p, 74), 236, 50, 20, 5, DarkGray, White, Black);
    // This black panel stands out 2 pixels on each side of the cap and frames it, so it is drawn
    // before the cap.
    DrawPanel(Column(p, 82), 259, 34, 29, 5, Black, Black, Black);
    DrawPanel(Column(p, 84), 261, 30, 25, 5, White, DarkGray, LightGray);
    SetColor(Black);
    OutTextXY(Column(p, 96), 274, IntToText(p));
  }

  const auto middle = static_cast<int16_t>(ScreenMaxX / 2);
  DrawPanel(static_cast<int16_t>(middle - 32), 298, 64, 34, 5, Black, Black, Black);
  DrawPanel(static_cast<int16_t>(middle - 30), 300, 60, 30, 5, White, DarkGray, LightGray);
  DrawPanel(static_cast<int16_t>(middle - 100), 9, 200, 80, 5, DarkGray, White, Black);
  SetColor(White);
  for (const InstructionLine& line : kInstructions) {
    OutTextXY(static_cast<int16_t>(middle - 93), line.y, line.text);
  }
  SetColor(Black);
  OutTextXY(static_cast<int16_t>(middle - 19), 316, "ENTER");
}

void DrawHoldLabel(int16_t place, bool held) {
  SetColor(held ? White : Black);
  OutTextXY(Column(place, 84), 247, "HOLD");
}

}  // namespace dealwise
