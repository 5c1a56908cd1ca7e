// The mouse driver as the game calls it, and the state of the last read.
#pragma once

#include <cstdint>

namespace dealwise {

// What the last MouseRead of the polling loop saw: the button status word
// (bit 0 left, bit 1 right, bit 2 middle) and the position in screen pixels.
extern int16_t MouseButtons;
extern int16_t MouseNewX;
extern int16_t MouseNewY;

// The driver's status: -1 when a driver is installed.
int16_t MouseReset();
void MouseSetPos(int16_t x, int16_t y);
void MouseRead(int16_t& buttons, int16_t& x, int16_t& y);
// Confines the position to xmin..xmax and ymin..ymax, both ends included.
void MouseSetRange(int16_t xmin, int16_t xmax, int16_t ymin, int16_t ymax);

}  // namespace dealwise
