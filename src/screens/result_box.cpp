// The result box under the payoff box: the name of the hand, green when it
// pays and red when it does not.
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

namespace dealwise {

void ShowResultBox() {
  const int16_t face = HandClass == 1 ? Red : Green;
  const auto middle = static_cast<int16_t>(ScreenMaxX / 2);
  DrawPanel(static_cast<int16_t>(middle - 70), 110, 140, 20, 5, DarkGray, White, face);
  SetColor(White);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(middle, 121, ResultText);
  SetTextJustify(LeftText, CenterText);
}

}  // namespace dealwise
