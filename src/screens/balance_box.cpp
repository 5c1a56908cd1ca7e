// The balance box: how far the player is ahead or behind.
#include <cstdlib>
#include <string>

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/status_boxes.h"
#include "toolkit/text_utils.h"

namespace dealwise {

void ShowBalance() {
  SetColor(White);
  SetFillStyle(SolidFill, Black);
  Bar(15, 326, 190, 334);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(100, 320, "You are Currently");
  std::string line = "EVEN";
  if (Balance < 0) {
    // Widened first: the lowest balance has no positive counterpart in 32 bits.
    const int64_t behind = -int64_t{Balance};
    line = "BEHIND BY " + std::to_string(behind) + " UNITS";
    SetColor(LightRed);
  } else if (Balance > 0) {
    line = "AHEAD BY " + IntToText(Balance) + " UNITS";
    SetColor(LightGreen);
  }
  OutTextXY(100, 330, line);
  SetTextJustify(LeftText, CenterText);
}

}  // namespace dealwise
