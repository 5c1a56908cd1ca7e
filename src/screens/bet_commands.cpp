// The commands of the bet prompt, carried out while it goes on waiting: the
// help window, the payoff multiple editor, sound on or off, and the switch
// between jacks or better and tens or better.
#include <cstdint>
#include <string>

#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "screens/bet_prompt.h"
#include "screens/help_viewer.h"
#include "screens/payoff_editor.h"
#include "screens/private/bet_prompt.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/text_utils.h"

namespace dealwise {

namespace {

// Hides the pointer, removes the two rows of small key caps and shows the mode
// the prompt hands over to over the PLACE BET key cap; all three captions are
// 17 characters long, so each cap covers the last one exactly.
void EnterMode(const std::string& caption) {
  if (MousePresent) HidePointer(PointerX, PointerY);
  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(8, 34, 165, 84);
  DrawKeyCap(10, 9, 5, DarkGray, White, Black, Yellow, caption);
}

// The help window puts back what lay under it, so the help box stays.
void HelpCommand() {
  EnterMode("    HELP MODE    ");
  ShowHelp();
  DrawBetKeys(1);
  if (MousePresent) PlacePointer(BetPromptMouse.place);
}

// The editor clears the help box and the top of the table, so both come back.
// On its way out it has put the pointer's limits and place back for the
// prompt; the pointer is drawn only once the key caps are there again.
void PayoffCommand() {
  EnterMode(" SET PAYOFF MODE ");
  EditMultiples();
  DrawBetKeys(2);
  if (MousePresent) DrawPointer(PointerX, PointerY, kPointingHand);
}

}  // namespace

void ToggleSound() {
  SoundOn = !SoundOn;
  SetFillStyle(SolidFill, Black);
  Bar(355, 65, 400, 75);
  SetColor(White);
  OutTextXY(355, 70, SoundStateText());
}

void SwitchLowPair() {
  if (MousePresent) HidePointer(PointerX, PointerY);
  LowPairName = UpCase(LastKey) == 'T' ? "Tens" : "Jacks";

  // The help box line.
  const auto text_x = static_cast<int16_t>(ScreenMaxX / 2 - 93);
  SetFillStyle(SolidFill, Black);
  Bar(text_x, 76, static_cast<int16_t>(ScreenMaxX / 2 + 93), 84);
  SetColor(White);
  OutTextXY(text_x, 80, LowPairSwitchLine());

  // The fifth key cap of the second row.
  SetFillStyle(SolidFill, LightGray);
  Bar(143, 68, 155, 77);
  SetColor(Black);
  CommandLetters[5] = std::string(1, LowPairSwitchLetter());
  OutTextXY(147, 73, CommandLetters[5]);

  // The first label of the payoff box.
  SetFillStyle(SolidFill, Black);
  Bar(450, 25, 580, 31);
  SetColor(White);
  OutTextXY(450, 29, UpperTrim(LowPairName) + " OR BETTER");

  if (MousePresent) DrawPointer(PointerX, PointerY, kPointingHand);
}

void CarryOutCommand(uint8_t key) {
  switch (key) {
    case 'H':
      HelpCommand();
      break;
    case 'P':
      PayoffCommand();
      break;
    case 'S':
      ToggleSound();
      break;
    case 'J':
    case 'T':
      // Only the switch to the other setting is a change.
      if (key == LowPairSwitchLetter()) {
        SwitchLowPair();
      } else {
        ErrorBeep();
      }
      break;
    default:
      ErrorBeep();
      break;
  }
}

}  // namespace dealwise
