// The table's status boxes: balance, result, the counting-up of bet and win,
// and erasing the previous round's marks.
#include "screens/status_boxes.h"

#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/hand_classes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/text_utils.h"

namespace dealwise {

// The balance box: how far the player is ahead or behind.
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

// The result box under the payoff box: the name of the hand, green when it
// pays and red when it does not.
void ShowResultBox() {
  const int16_t face = HandClass == kNoWin ? Red : Green;
  const auto middle = static_cast<int16_t>(ScreenMaxX / 2);
  DrawPanel(static_cast<int16_t>(middle - 70), 110, 140, 20, 5, DarkGray, White, face);
  SetColor(White);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(middle, 121, ResultText);
  SetTextJustify(LeftText, CenterText);
}

// Counting a number up on the screen, one step at a time: the bet in the
// PLACE BET key cap, the win in the WIN box.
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

// Erasing what the last round left on the table once a new bet is placed.
void ClearRoundAreas() {
  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(8, 34, 165, 59);   // the bet key caps 1 to 5
  Bar(38, 34, 165, 84);  // H, P, S and J or T; the Q cap stays as the quit button
  Bar(60, 235, static_cast<int16_t>(ScreenMaxX - 60), 255);  // the HOLD slots
  Bar(200, 110, 400, 130);                                   // the result box
  Bar(270, 295, 390, 340);                                   // the WIN box
}

}  // namespace dealwise
