// Erasing what the last round left on the table once a new bet is placed.
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {

void ClearRoundAreas() {
  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(8, 34, 165, 59);   // the bet key caps 1 to 5
  Bar(38, 34, 165, 84);  // H, P, S and J or T; the Q cap stays as the quit button
  Bar(60, 235, static_cast<int16_t>(ScreenMaxX - 60), 255);  // the HOLD slots
  Bar(200, 110, 400, 130);                                   // the result box
  Bar(270, 295, 390, 340);                                   // the WIN box
}

}  // namespace dealwise
