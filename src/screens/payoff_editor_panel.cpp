/*
 * Draws the payoff editor in stages: the whole screen once, the prompt and change line for each
 * choice, and the entry again after each digit. These lines share a strip at the foot of the
 * panel, which ShowConfirmedEntry wipes for the next prompt. Text stays left-justified except
 * while a number column is drawn.
 */
#include "screens/payoff_editor_panel.h"

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/table_layout.h"
#include "toolkit/panels.h"
#include "toolkit/text_utils.h"

namespace dealwise {

namespace {

// Item i of the list stands on the row of hand class i + 1.
int16_t ItemRow(int16_t item) { return static_cast<int16_t>(20 + 9 * item); }

void DrawInstructions() {
  static constexpr const char* kLines[] = {
      "Use keyboard to pick the",    "hand number to change.",      "Then key in new multiple.",
      "Hit ENTER to accept change.", "Change as many as you like.", "Use Esc to EXIT when done.",
  };
  int16_t y = 250;
  for (const char* line : kLines) {
    OutTextXY(212, y, line);
    y = static_cast<int16_t>(y + 10);
  }
}

void DrawItemNumbers() {
  for (int16_t item = 1; item <= 9; ++item) OutTextXY(208, ItemRow(item), IntToText(item) + ".");
}

void DrawCurrentMultiples() {
  SetTextJustify(RightText, CenterText);
  for (int16_t item = 1; item <= 9; ++item) {
    OutTextXY(410, ItemRow(item), IntToText(Multiples[static_cast<std::size_t>(item)]));
  }
  SetTextJustify(LeftText, CenterText);
}

}  // namespace

void DrawEditorScreen() {
  // The bet prompt's help box and the result box go; the panel covers the rest.
  SetFillStyle(SolidFill, static_cast<uint16_t>(BackColor));
  Bar(180, 9, 429, 129);
  Bar(200, 110, 400, 130);
  DrawPanel(200, 9, 215, 120, 5, DarkGray, White, Black);

  SetColor(Yellow);
  DrawInstructions();
  DrawItemNumbers();
  DrawPayoffLabels(225);  // leaves white set for the multiples
  DrawCurrentMultiples();

  DrawKeyCap(250, 310, 5, DarkGray, White, LightGray, Black, "Esc");
  DrawKeyCap(330, 310, 5, DarkGray, White, LightGray, Black, "ENTER");
}

void DrawChoicePrompt() {
  SetColor(Yellow);
  OutTextXY(208, 111, "Change which (1-9)? =>");
}

// Reads the old multiple from Multiples, so it has to run before the entry is stored.
void DrawChangeLine(int16_t item) {
  const std::string digit = IntToText(item);
  SetColor(Yellow);
  OutTextXY(390, 111, digit);
  OutTextXY(
      208, 121,
      "No." + digit + " from " + IntToText(Multiples[static_cast<std::size_t>(item)]) + " to:");
}

// Takes the whole text typed so far and wipes the field before writing it. Four 8-pixel digits
// from x = 375 end by 407, inside the wiped area.
void DrawEntryText(const std::string& entry_text) {
  SetFillStyle(SolidFill, Black);
  Bar(375, 116, 410, 124);
  SetColor(Yellow);
  OutTextXY(375, 121, entry_text);
}

void ShowConfirmedEntry() {
  // The values are multiplied by BetUnits, so they are bare multiples only once the caller has set
  // it to 1.
  DrawPayoffColumn(0, 375, 34, 24, Black);
  SetFillStyle(SolidFill, Black);
  Bar(208, 106, 410, 124);
}

}  // namespace dealwise
