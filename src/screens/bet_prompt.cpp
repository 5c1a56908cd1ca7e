// The bet prompt that begins every round: it waits for a bet of 1 to 5 units
// or the request to quit, and carries out the command keys meanwhile.
#include "screens/bet_prompt.h"

#include <cstdint>
#include <string>

#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "rules/hand_classes.h"
#include "rules/saturating_sum.h"
#include "screens/private/bet_prompt.h"
#include "screens/status_boxes.h"
#include "screens/table_layout.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

namespace {

bool IsBetDigit(uint8_t key) { return key >= '1' && key <= '5'; }
bool EndsPrompt(uint8_t key) { return IsBetDigit(key) || key == 'Q' || key == kEsc; }
bool IsCommand(uint8_t key) {
  return key == 'H' || key == 'J' || key == 'P' || key == 'S' || key == 'T';
}

// The key a click on CommandHotSpots entry 4..13 stands for: the bet caps 1
// to 5, then Q, H, P, S and the cap that switches to the other low pair.
uint8_t BetEntryKey(int16_t entry) {
  static constexpr char kSecondRow[] = "QHPS";
  if (entry <= 8) return static_cast<uint8_t>('1' + (entry - 4));
  if (entry <= 12) return static_cast<uint8_t>(kSecondRow[entry - 9]);
  return static_cast<uint8_t>(LowPairSwitchLetter());
}

void ClickBetEntry(int16_t entry) {
  LastKey = BetEntryKey(entry);
  MouseCommand = true;
}

// What the last hold selection left outside the bet panel: its number key
// caps, and its ENTER key cap unless the WIN box of the last hand stands over
// that place, which stays until a bet is placed. A winning hand whose multiple
// was set to 0 shows the WIN box with no number, so the hand is asked too:
// erasing the middle of that box would leave its frame in pieces.
void ClearHoldControls() {
  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(60, 255, static_cast<int16_t>(ScreenMaxX - 60), 289);
  const bool win_box_shown = WinUnits >= 1 || HandClass >= kQualifyingPair;
  if (!win_box_shown) {
    Bar(static_cast<int16_t>(ScreenMaxX / 2 - 40), 298, static_cast<int16_t>(ScreenMaxX / 2 + 40),
        340);
  }
}

// A digit places the bet, Q or Esc asks to quit; either way the PLACE BET key
// cap now reads "BET  =". Only a bet is counted up, charged and shown.
void EndPrompt() {
  if (LastKey == kEsc) LastKey = 'Q';
  CommandKey = std::string(1, static_cast<char>(UpCase(LastKey)));
  int32_t value = 0;
  int16_t code = 0;
  Val(CommandKey, value, code);
  BetUnits = code == 0 ? static_cast<int16_t>(value) : int16_t{0};

  SetFillStyle(SolidFill, Black);
  Bar(16, 15, 150, 24);
  SetColor(White);
  OutTextXY(46, 21, "BET  =");
  if (CommandKey == "Q") return;

  CountUp(1);
  Balance = SaturatingSum(Balance, -BetUnits);
  ShowBalance();
  if (MousePresent) HidePointer(PointerX, PointerY);
  ClearRoundAreas();
  DrawPayoffColumn(1, 585, 38, 14, 0);
}

}  // namespace

void BetPrompt() {
  ClearHoldControls();
  SetColor(Black);
  DrawBetKeys(2);
  if (MousePresent) PlacePointer(BetPromptMouse.place);

  uint8_t key = 0;
  do {
    MouseCommand = false;
    if (MousePresent) PollMouse(BetPromptMouse, ClickBetEntry);
    if (!MouseCommand) LastKey = ReadKey();
    // Every character counts on its own: the 0 of an extended key beeps, and
    // its scan code acts as the character it equals (the up arrow, 72, as H).
    key = UpCase(LastKey);
    if (EndsPrompt(key)) {
      EndPrompt();
    } else if (IsCommand(key)) {
      CarryOutCommand(key);
    } else {
      ErrorBeep();
    }
  } while (!EndsPrompt(key));
}

}  // namespace dealwise
