// The rectangles of the key caps a click can press, and the hit test over them.
#pragma once

#include <cstdint>
#include <span>

#include "rules/one_based_array.h"

namespace dealwise {

// Note the order: x1, x2, y1, y2. Both corners belong to the rectangle.
struct HotSpot {
  int16_t x1, x2, y1, y2;
};

// The title screen (1..3), the bet prompt (4..13) and the payoff multiple
// editor (14..15) share one table; entry 16 is a single point no screen reaches.
extern const OneBasedArray<HotSpot, 16> CommandHotSpots;
// The hold selection: key caps 1..5, ENTER, the bet panel's Q, the HOLD slots
// and the five cards.
extern const OneBasedArray<HotSpot, 17> HoldHotSpots;
// The help window's page-up, Esc and page-down key caps.
extern const OneBasedArray<HotSpot, 3> HelpHotSpots;

// The number of the first of entries 1..count that contains (x, y), or 0 when
// none does. A count beyond the end of the table is taken as its length.
int16_t HitTest(int16_t x, int16_t y, int16_t count, std::span<const HotSpot> table);

}  // namespace dealwise
