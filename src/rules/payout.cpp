// Naming the evaluated hand, and paying the final one.
#include "rules/payout.h"

#include <cstdint>

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/hand_classes.h"
#include "rules/hand_names.h"
#include "rules/saturating_sum.h"
#include "screens/status_boxes.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

namespace dealwise {

namespace {

bool IsPayingClass(int16_t k) { return k >= kQualifyingPair && k <= kRoyalFlush; }

void ShowWinBox() {
  const auto middle = static_cast<int16_t>(ScreenMaxX / 2);
  DrawPanel(static_cast<int16_t>(middle - 45), 295, 90, 45, 5, DarkGray, White, Green);
  SetTextJustify(CenterText, CenterText);
  SetColor(White);
  OutTextXY(middle, 310, "WIN!");
  CountUp(2);
  SetTextJustify(LeftText, CenterText);
}

}  // namespace

void SetResultText() {
  if (HandClass >= kNoWin && HandClass <= kRoyalFlush) ResultText = HandName(HandClass);
  if (ShowResult) ShowResultBox();
}

void PayOut() {
  // Only the qualifying pair and better have a multiple; anything else pays nothing.
  const bool paid = IsPayingClass(HandClass);
  WinUnits = paid ? int32_t{BetUnits} * Multiples[static_cast<std::size_t>(HandClass - 1)] : 0;
  Balance = SaturatingSum(Balance, WinUnits);
  if (paid) ShowWinBox();
  ShowBalance();
}

}  // namespace dealwise
