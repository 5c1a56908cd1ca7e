#include "rules/shuffle.h"

#include "platform/runtime.h"
#include "rules/game_state.h"

namespace dealwise {

namespace {

CardCode RandomCode() { return static_cast<CardCode>(Random(52) + 1); }

}  // namespace

void ShuffleHand() {
  // A fresh seed for every hand: each hand comes from the full 52 cards,
  // independently of the hands before it.
  Randomize();
  for (int i = 1; i <= 11; ++i) {
    DealOrder[i] = RandomCode();
    // A clash is redrawn at once and the redrawn code checked on; a pass with
    // any redraw is followed by a full pass, so the code that stays is new.
    bool redrawn;
    do {
      redrawn = false;
      for (int j = 1; j < i; ++j) {
        if (DealOrder[i] == DealOrder[j]) {
          DealOrder[i] = RandomCode();
          redrawn = true;
        }
      }
    } while (redrawn);
  }
}

}  // namespace dealwise
