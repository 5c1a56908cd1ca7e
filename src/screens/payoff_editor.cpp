// The payoff multiple editor: pick a hand by its number, key in its new
// multiple, confirm with ENTER, leave with Esc.
#include "screens/payoff_editor.h"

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
#include "screens/payoff_editor_panel.h"
#include "screens/table_layout.h"
#include "toolkit/sound_cues.h"
#include "toolkit/window_stack.h"

namespace dealwise {

namespace {

// A multiple has at most four digits; the fifth digit typed confirms them.
constexpr int16_t kMaxDigits = 4;

bool IsDigit(uint8_t key) { return key >= '0' && key <= '9'; }

// The next key: a click on one of the two key caps, or else the keyboard.
uint8_t NextEditorKey() {
  MouseCommand = false;
  uint8_t key = 0;
  if (MousePresent) key = PollEditorMouse();
  if (!MouseCommand) key = ReadKey();
  return key;
}

// Reads the new multiple for one item; returns the key that ended the entry,
// Enter or Esc. Other keys are ignored without a sound.
uint8_t ReadEntry(std::string& entry_text) {
  int16_t digit_count = 0;
  entry_text.clear();
  uint8_t key = 0;
  do {
    key = NextEditorKey();
    if (!IsDigit(key)) continue;
    ++digit_count;
    if (digit_count > kMaxDigits) {
      key = kEnter;
    } else {
      entry_text += static_cast<char>(key);
      DrawEntryText(entry_text);
    }
  } while (key != kEnter && key != kEsc);
  return key;
}

// An empty entry changes nothing; BetUnits becomes 1 either way, because the
// column shows each multiple times the bet.
void ConfirmEntry(int16_t item, const std::string& entry_text) {
  int32_t value = 0;
  int16_t code = 0;
  Val(entry_text, value, code);
  if (code == 0) Multiples[static_cast<std::size_t>(item)] = static_cast<int16_t>(value);
  BetUnits = 1;
  ShowConfirmedEntry();
}

void RunChoiceLoop() {
  uint8_t choice = 0;
  do {
    DrawChoicePrompt();
    choice = NextEditorKey();
    if (choice >= '1' && choice <= '9') {
      const auto item = static_cast<int16_t>(choice - '0');
      DrawChangeLine(item);
      std::string entry_text;
      const uint8_t key = ReadEntry(entry_text);
      if (key == kEnter) ConfirmEntry(item, entry_text);
      if (key == kEsc) choice = kEsc;
    } else if (choice != kEsc) {
      ErrorBeep();
    }
  } while (choice != kEsc);
}

void ClickEditorEntry(int16_t entry, uint8_t& key) {
  key = entry == 14 ? kEsc : kEnter;
  MouseCommand = true;
}

}  // namespace

uint8_t PollEditorMouse() {
  uint8_t key = 0;
  PollMouse(EditorMouse, [&key](int16_t entry) { ClickEditorEntry(entry, key); });
  return MouseCommand ? key : 0;
}

void EditMultiples() {
  OpenWindow(205, 240, 433, 342, 5, DarkGray, White, Black);
  if (WindowFailed != 0) return;
  DrawEditorScreen();
  // The limits and the start place; the buttons as last read count as
  // already seen, so the button still held from clicking P presses nothing.
  if (MousePresent) PlacePointer(EditorMouse.place);

  RunChoiceLoop();

  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(180, 9, 429, 129);
  if (MousePresent) HidePointer(PointerX, PointerY);
  CloseWindow();
  // The bet prompt draws the pointer once its key caps are back; a button
  // still held from clicking Esc must not press the key cap under it.
  if (MousePresent) PreparePointer(BetPromptMouse.place);
  DrawPayoffColumn(1, 585, 38, 14, Black);
}

}  // namespace dealwise
