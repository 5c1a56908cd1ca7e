// The coach's pop-up: the best hold and the player's side by side, what each
// is expected to pay for the bet, and what the difference costs.
#include "screens/coach_window.h"

#include <array>
#include <cstdint>
#include <string>

#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "rules/card_codes.h"
#include "rules/game_state.h"
#include "screens/coach_text.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/window_stack.h"

namespace dealwise {

namespace {

// Down to just above the result box, which stays in sight too.
constexpr int16_t kBottom = 108;
constexpr int16_t kCardsX = kCoachLeft + 118;  // the five places, 40 pixels apart
constexpr int16_t kCapsY = 78;
// The key caps as DrawKeyCap sizes them (57 and 41 pixels wide, 22 high).
constexpr int16_t kEnterCapX = 40, kEscCapX = 246;

// ENTER draws, Esc goes back.
const std::array<HotSpot, 2> CoachHotSpots = {{
    {.x1 = kEnterCapX, .x2 = kEnterCapX + 57, .y1 = kCapsY, .y2 = kCapsY + 22},
    {.x1 = kEscCapX, .x2 = kEscCapX + 41, .y1 = kCapsY, .y2 = kCapsY + 22},
}};
const MouseScreen CoachMouse = {.table = CoachHotSpots,
                                .count = 2,
                                .first_active = 1,
                                .last_active = 2,
                                .place = {.min_x = kEnterCapX,
                                          .max_x = kEscCapX + 41,
                                          .min_y = kCapsY,
                                          .max_y = kCapsY + 22,
                                          .start_x = kEnterCapX + 28,
                                          .start_y = kCapsY + 11}};

// The places of one hold: each held card as its rank and suit, red or white,
// and a dark "--" for every card thrown away.
void DrawHoldRow(int16_t y, const std::string& label, unsigned holds, int64_t value) {
  SetColor(White);
  OutTextXY(kCoachTextX, y, label);
  for (int16_t p = 1; p <= 5; ++p) {
    const auto x = static_cast<int16_t>(kCardsX + 40 * (p - 1));
    if ((holds & (1u << (p - 1))) == 0) {
      SetColor(DarkGray);
      OutTextXY(x, y, "--");
      continue;
    }
    int16_t suit = 0, rank = 0;
    DecodeCard(DealOrder[static_cast<std::size_t>(p)], suit, rank);
    SetColor(suit <= 4 ? LightRed : White);  // hearts and diamonds are red
    OutTextXY(x, y, CardFaceText(DealOrder[static_cast<std::size_t>(p)]));
  }
  SetColor(White);
  DrawCoachValue(y, UnitsText(int64_t{BetUnits} * value));
}

void DrawCoachWindow(const HoldAdvice& advice) {
  SetColor(LightGray);
  OutTextXY(kCoachTextX, 33, "Expected payout for a bet of " + std::to_string(BetUnits) + ":");
  DrawHoldRow(45, "Best hold", advice.best_holds, advice.best_value);
  DrawHoldRow(56, "Your hold", advice.player_holds, advice.player_value);
  SetColor(Yellow);
  OutTextXY(kCoachTextX, 68, "Your hold costs");
  DrawCoachValue(
      68, UnitsText(int64_t{BetUnits} * (advice.best_value - advice.player_value)) + " units");

  DrawKeyCap(kEnterCapX, kCapsY, 5, DarkGray, White, LightGray, Black, "ENTER");
  DrawKeyCap(kEscCapX, kCapsY, 5, DarkGray, White, LightGray, Black, "Esc");
  SetColor(White);
  OutTextXY(kEnterCapX + 65, kCapsY + 11, "Draw anyway");
  OutTextXY(kEscCapX + 49, kCapsY + 11, "Change my hold");
}

// ENTER or Esc, by key or by a click on its key cap; other keys beep.
uint8_t CoachAnswer() {
  uint8_t key = 0;
  do {
    MouseCommand = false;
    key = 0;
    if (MousePresent) {
      PollMouse(CoachMouse, [&key](int16_t entry) {
        key = entry == 1 ? kEnter : kEsc;
        MouseCommand = true;
      });
    }
    if (!MouseCommand) key = ReadKey();
    if (key != kEnter && key != kEsc) ErrorBeep();
  } while (key != kEnter && key != kEsc);
  return key;
}

}  // namespace

bool CoachLetsDraw() {
  Coach.drawn = AdviseHolds();
  if (Coach.drawn.PlayerHoldIsBest()) return true;

  // The hold selection's pointer comes back where it was.
  const PointerPlace back = {HoldSelectionMouse.place.min_x,
                             HoldSelectionMouse.place.max_x,
                             HoldSelectionMouse.place.min_y,
                             HoldSelectionMouse.place.max_y,
                             PointerX,
                             PointerY};
  if (MousePresent) HidePointer(PointerX, PointerY);
  uint8_t answer = kEnter;
  if (OpenCoachWindow(kBottom, "COACH: THERE IS A BETTER HOLD")) {
    DrawCoachWindow(Coach.drawn);
    if (MousePresent) PlacePointer(CoachMouse.place);
    answer = CoachAnswer();
    if (MousePresent) HidePointer(PointerX, PointerY);
    CloseWindow();
  }
  if (MousePresent) PlacePointer(back);
  return answer == kEnter;
}

}  // namespace dealwise
