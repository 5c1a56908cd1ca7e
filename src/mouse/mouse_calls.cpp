/*
 * Forwards the game's mouse calls to the platform's driver functions and defines the variables the
 * polling loop hands to MouseRead, which itself writes only to its reference arguments, not to
 * them.
 */
#include "mouse/mouse_calls.h"

#include "platform/mouse_driver.h"

namespace dealwise {

int16_t MouseButtons = 0;
int16_t MouseNewX = 0;
int16_t MouseNewY = 0;

int16_t MouseReset() { return platform::MouseDriverReset(); }

void MouseSetPos(int16_t x, int16_t y) { platform::MouseDriverSetPos(x, y); }

void MouseRead(int16_t& buttons, int16_t& x, int16_t& y) {
  platform::MouseDriverRead(buttons, x, y);
}

void MouseSetRange(int16_t xmin, int16_t xmax, int16_t ymin, int16_t ymax) {
  platform::MouseDriverSetHorizontalRange(xmin, xmax);
  platform::MouseDriverSetVerticalRange(ymin, ymax);
}

}  // namespace dealwise
