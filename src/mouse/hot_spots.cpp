#include "mouse/hot_spots.h"

#include <algorithm>

namespace dealwise {

const OneBasedArray<HotSpot, 16> CommandHotSpots = {{{
    {510, 597, 30, 50},    // B with BEGIN
    {510, 590, 60, 80},    // H with HELP
    {510, 590, 90, 110},   // Q with QUIT
    {10, 35, 36, 56},      // bet 1
    {42, 67, 36, 56},      // bet 2
    {74, 99, 36, 56},      // bet 3
    {106, 131, 36, 56},    // bet 4
    {138, 163, 36, 56},    // bet 5
    {10, 35, 62, 82},      // Q
    {42, 67, 62, 82},      // H
    {74, 99, 62, 82},      // P
    {106, 131, 62, 82},    // S
    {138, 163, 62, 82},    // J or T
    {250, 290, 310, 332},  // editor's Esc
    {330, 387, 310, 332},  // editor's ENTER
    {1, 1, 1, 1},
}}};

// The cards' entries leave out the right-hand ten columns of cards 2 to 5.
const OneBasedArray<HotSpot, 17> HoldHotSpots = {{{
    {84, 114, 261, 287},  // key caps 1..5
    {194, 224, 261, 287},
    {304, 334, 261, 287},
    {414, 444, 261, 287},
    {524, 554, 261, 287},
    {290, 350, 300, 330},  // ENTER
    {10, 35, 62, 82},      // the bet panel's Q, still on the table
    {74, 124, 236, 256},   // HOLD slots 1..5
    {184, 234, 236, 256},
    {294, 344, 236, 256},
    {404, 454, 236, 256},
    {514, 564, 236, 256},
    {58, 138, 145, 225},  // cards 1..5
    {168, 238, 145, 225},
    {278, 348, 145, 225},
    {388, 458, 145, 225},
    {498, 568, 145, 225},
}}};

const OneBasedArray<HotSpot, 3> HelpHotSpots = {{{
    {395, 420, 20, 40},   // page up
    {395, 420, 55, 75},   // Esc
    {395, 420, 90, 110},  // page down
}}};

int16_t HitTest(int16_t x, int16_t y, int16_t count, std::span<const HotSpot> table) {
  const auto entries = std::min<std::size_t>(count < 1 ? 0 : count, table.size());
  for (std::size_t i = 0; i < entries; ++i) {
    const HotSpot& spot = table[i];
    if (spot.x1 <= x && x <= spot.x2 && spot.y1 <= y && y <= spot.y2) {
      return static_cast<int16_t>(i + 1);
    }
  }
  return 0;
}

}  // namespace dealwise
