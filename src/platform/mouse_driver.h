// The mouse driver: position in screen pixels clamped to the last limits,
// buttons as a status word (bit 0 left, bit 1 right, bit 2 middle).
#pragma once

#include <cstdint>

namespace dealwise::platform {

// -1 when a driver is present, 0 otherwise. Resets the limits to the screen.
int16_t MouseDriverReset();
void MouseDriverRead(int16_t& buttons, int16_t& x, int16_t& y);
void MouseDriverSetPos(int16_t x, int16_t y);
void MouseDriverSetHorizontalRange(int16_t min_x, int16_t max_x);
void MouseDriverSetVerticalRange(int16_t min_y, int16_t max_y);

}  // namespace dealwise::platform
