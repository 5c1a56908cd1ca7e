/*
 * Gives the coach's windows their common text forms and drawing: card faces, scaled amounts as
 * decimals, a titled window and a right-aligned value column.
 */
#include "screens/coach_text.h"

#include "odds/exact_fraction.h"
#include "platform/graph/graph.h"
#include "rules/card_codes.h"
#include "screens/coach_advice.h"
#include "toolkit/window_stack.h"

namespace dealwise {

std::string CardFaceText(CardCode code) {
  static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};
  int16_t suit = 0, rank = 0;
  DecodeCard(code, suit, rank);
  // Ranks count from 1, so the ace takes slot 0 and the king, 13, slot 12.
  return std::string(kRanks[rank - 1]) + static_cast<char>(suit);
}

std::string UnitsText(int64_t scaled_units) {
  return DecimalText(Fraction(scaled_units, CoachValueScale()), 4);
}

bool OpenCoachWindow(int16_t bottom, const std::string& title) {
  OpenWindow(kCoachLeft, kCoachTop, kCoachRight, bottom, 5, DarkGray, White, Black);
  if (WindowFailed != 0) return false;
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetColor(Yellow);
  // (8 + 432 + 1) / 2 gives 220, the window's middle column.
  const int16_t middle = (kCoachLeft + kCoachRight + 1) / 2;
  OutTextXY(static_cast<int16_t>(middle - TextWidth(title) / 2), 21, title);
  return true;
}

void DrawCoachValue(int16_t y, const std::string& text) {
  SetTextJustify(RightText, CenterText);
  OutTextXY(kCoachValueX, y, text);
  // Labels are drawn from their left edge, so the next one would be misplaced without this.
  SetTextJustify(LeftText, CenterText);
}

}  // namespace dealwise
