// The table itself: the background in either look, the card wells, the
// payoff box with its labels, the balance box and the banner.
#include "screens/table_layout.h"

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/hand_names.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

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

}  // namespace dealwise
