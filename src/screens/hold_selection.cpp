#include "screens/hold_selection.h"

#include <cstdint>

#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "screens/coach_window.h"
#include "screens/hold_controls.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

namespace {

// The key a click on a HoldHotSpots entry stands for: the five key caps
// (1..5), the HOLD slots (8..12) and the cards (13..17), each row left to
// right, give the card's number; 6 is ENTER and 7 the bet panel's Q, which
// quits like Esc.
uint8_t HoldEntryKey(int16_t entry) {
  if (entry == 6) return kEnter;
  if (entry == 7) return kEsc;
  const int16_t place = entry <= 5 ? entry : entry <= 12 ? entry - 7 : entry - 12;
  return static_cast<uint8_t>('0' + place);
}

void ClickHoldEntry(int16_t entry) {
  LastKey = HoldEntryKey(entry);
  MouseCommand = true;
}

void ToggleHold(int16_t place) {
  HoldFlags[place] = !HoldFlags[place];
  if (MousePresent) HidePointer(PointerX, PointerY);
  DrawHoldLabel(place, HoldFlags[place]);
  if (MousePresent) DrawPointer(PointerX, PointerY, kPointingHand);
  HoldClick();
  SetColor(White);
}

}  // namespace

void SelectHolds() {
  DrawHoldControls();
  for (bool& held : HoldFlags) held = false;
  if (MousePresent) PlacePointer(HoldSelectionMouse.place);

  do {
    MouseCommand = false;
    LastKey = 0;
    if (MousePresent) PollMouse(HoldSelectionMouse, ClickHoldEntry);
    if (!MouseCommand) LastKey = ReadKey();
    // Every character counts on its own, so the scan code of an extended key
    // acts as the character it equals: Page Down (81) quits like Q.
    if (LastKey >= '1' && LastKey <= '5') ToggleHold(static_cast<int16_t>(LastKey - '0'));
    if (UpCase(LastKey) == 'Q') LastKey = kEsc;
    // The coach may send the player back to change a hold worth less than the best.
    if (LastKey == kEnter && CoachOn && !CoachLetsDraw()) LastKey = 0;
  } while (LastKey != kEnter && LastKey != kEsc);

  // No pointer may stay on the table while the cards are replaced; the bet
  // prompt places it again.
  if (MousePresent) HidePointer(PointerX, PointerY);
}

}  // namespace dealwise
