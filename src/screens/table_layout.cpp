// The table itself: the background in either look, the card wells, the
// payoff box with its labels and value column, the balance box and the banner.
#include "screens/table_layout.h"

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/hand_names.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/text_utils.h"

namespace dealwise {

void DrawTable() {
  if (GrayMode) {
    DrawPanel(0, 0, ScreenMaxX, ScreenMaxY, 5, White, DarkGray, LightGray);
  } else {
    ClearScreenTo(LightBlue);
  }
  DrawBanner(438, 310, "Computer Video Poker");
  if (GrayMode) {
    // Each well starts 7 pixels left of and above its card place.
    for (int16_t i = 0; i <= 4; ++i)
      DrawPanel(static_cast<int16_t>(51 + 110 * i), 138, 95, 94, 5, DarkGray, White, Blue);
  }
  DrawPanel(440, 9, 188, 100, 5, DarkGray, White, Black);
  DrawPayoffLabels(450);
  DrawPanel(10, 310, 190, 30, 5, DarkGray, White, Black);
  ShowBalance();
}

void DrawPayoffLabels(int16_t x) {
  SetColor(White);
  // The table's box and the payoff editor share the names but not the heading.
  if (x == 450) {
    OutTextXY(static_cast<int16_t>(x + 15), 19, "PAYOFF FOR BET OF:");
  } else {
    OutTextXY(static_cast<int16_t>(x - 18), 19, "PAYOFF MULTPLE PER UNIT:");
  }
  for (int16_t k = 2; k <= 10; ++k) OutTextXY(x, static_cast<int16_t>(9 * k + 11), HandName(k));
}

// The value column of a payoff box: each multiple times the current bet.
namespace {

// Values are right-aligned 35 pixels right of the column's left edge. The
// widest one, five digits (a four-digit multiple times a bet of 5), starts
// 5 pixels left of that edge, outside the strip the column clears; those
// columns of the value rows are cleared too, so that a narrower value never
// stands beside what is left of a wider one.
constexpr int kValueRight = 35;
constexpr int kWidestValue = 5 * 8;
constexpr int16_t kFirstRowTop = 25;  // the first value row is centred on y = 29

}  // namespace

void DrawPayoffColumn(int16_t show_header, int16_t x, int16_t width, int16_t top,
                      int16_t face_colour) {
  SetFillStyle(SolidFill, static_cast<uint16_t>(face_colour));
  SetColor(White);
  Bar(x, top, static_cast<int16_t>(x + width), 104);
  Bar(static_cast<int16_t>(x + kValueRight - kWidestValue), kFirstRowTop,
      static_cast<int16_t>(x - 1), 104);
  SetTextJustify(RightText, CenterText);
  const auto right = static_cast<int16_t>(x + kValueRight);
  if (show_header == 1) OutTextXY(right, 19, "OF: " + IntToText(BetUnits));
  for (int16_t i = 1; i <= 9; ++i) {
    // Kept in 32 bits: a four-digit multiple times a bet of 5 passes 32767.
    const int32_t payout = int32_t{Multiples[static_cast<std::size_t>(i)]} * BetUnits;
    OutTextXY(right, static_cast<int16_t>(9 * i + 20), IntToText(payout));
  }
  SetTextJustify(LeftText, CenterText);
}

}  // namespace dealwise
