// Counting a number up on the screen, one step at a time: the bet in the
// PLACE BET key cap, the win in the WIN box.
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/sound_cues.h"
#include "toolkit/text_utils.h"

namespace dealwise {

namespace {

constexpr uint16_t kStepMs = 40;

// Each number is shown, held for a step, and written again in the face
// colour of its box, except the last, which stays.
void CountOn(int32_t count, int16_t x, int16_t y, int16_t colour, int16_t face) {
  for (int32_t i = 1; i <= count; ++i) {
    const std::string number = IntToText(i);
    SetColor(colour);
    OutTextXY(x, y, number);
    SetColor(face);
    Delay(kStepMs);
    if (i != count) OutTextXY(x, y, number);
    CountTick();
  }
}

}  // namespace

void CountUp(int16_t kind) {
  if (kind == 1) {
    CountOn(BetUnits, 116, 21, Yellow, Black);
  } else if (kind == 2) {
    // Centred: PayOut has set the justification.
    CountOn(WinUnits, static_cast<int16_t>(ScreenMaxX / 2), 325, White, Green);
  }
}

}  // namespace dealwise
