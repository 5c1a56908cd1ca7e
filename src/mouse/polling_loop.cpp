#include "mouse/polling_loop.h"

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "platform/console.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

bool MouseCommand = false;

void PollMouse(const MouseScreen& screen, const ClickAction& on_click, const StopTest& stop) {
  const auto hit = [&screen](int16_t x, int16_t y) {
    const int16_t h = HitTest(x, y, screen.count, screen.table);
    return h != 0 && screen.first_active <= h && h <= screen.last_active ? h : int16_t{0};
  };
  const auto done = [&stop] { return stop ? stop() : MouseCommand; };

  MouseCommand = false;
  do {
    MouseRead(MouseButtons, MouseNewX, MouseNewY);
    if (MouseNewX != PointerX || MouseNewY != PointerY) {
      const int16_t shape = hit(MouseNewX, MouseNewY) != 0 ? kPointingHand : kOpenHand;
      MovePointer(MouseNewX, MouseNewY, PointerX, PointerY, shape);
      PointerX = MouseNewX;
      PointerY = MouseNewY;
    }
    if (MouseButtons != LastButtons) {
      // A press is a button going down that was up. Letting go of one of two
      // held buttons changes the state too, but presses nothing.
      if ((MouseButtons & ~LastButtons) != 0) {
        if (const int16_t h = hit(PointerX, PointerY); h != 0) {
          on_click(h);
        } else {
          ErrorBeep();
        }
      }
      LastButtons = MouseButtons;
    }
  } while (!done() && !KeyPressed());
}

}  // namespace dealwise
