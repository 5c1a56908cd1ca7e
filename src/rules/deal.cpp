/*
 * Paints the five card places from DealOrder and HoldFlags; the draw also updates DealOrder.
 */
#include "rules/deal.h"

#include "cards/card_painting.h"
#include "rules/game_state.h"

namespace dealwise {

namespace {

constexpr CardCode kCardBack = 0;

void PaintPlace(int16_t place, CardCode code) { PaintCard(CardPlaceX(place), kCardPlaceY, code); }

}  // namespace

void PaintBacks() {
  for (int16_t p = 1; p <= 5; ++p) PaintPlace(p, kCardBack);
}

void DealHand() {
  for (int16_t p = 1; p <= 5; ++p) PaintPlace(p, DealOrder[p]);
}

void DrawReplacements() {
  // Every discarded card goes face down before any replacement shows.
  for (int16_t p = 1; p <= 5; ++p) {
    if (!HoldFlags[p]) PaintPlace(p, kCardBack);
  }
  int16_t reserve = 5;
  for (int16_t p = 1; p <= 5; ++p) {
    if (!HoldFlags[p]) {
      // EvaluateHand skips zeros, so the reserve cards count instead. With 1 and 3 held, places 2,
      // 4 and 5 show entries 6, 7 and 8.
      DealOrder[p] = 0;
      ++reserve;
      PaintPlace(p, DealOrder[reserve]);
    }
  }
}

}  // namespace dealwise
