// What the hold selection draws: a HOLD slot and a number key cap under each
// card, the ENTER key cap, the instruction box, and the HOLD labels.
#pragma once

#include <cstdint>

namespace dealwise {

// Draws every control afresh; the black faces of the slots also wipe the
// labels of the round before.
void DrawHoldControls();
// Shows the HOLD label of place 1..5 in white, or paints it over in black.
// The pointer must be hidden first when it may lie over the slot.
void DrawHoldLabel(int16_t place, bool held);

}  // namespace dealwise
