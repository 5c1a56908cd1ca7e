#include "mouse/polling_loop.h"

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "platform/console.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

bool MouseCommand = false;

void PollMouse(const MouseScreen& screen, const ClickAction& on_click, const StopTest& stop) {
  const auto done = [&stop] { return stop ? stop() : MouseCommand; };

  MouseCommand = false;
  do {
    MouseRead(MouseButtons, MouseNewX, MouseNewY);
    if (MouseNewX != PointerX || MouseNewY != PointerY) {
      MovePointer(MouseNewX, MouseNewY, PointerX, PointerY,
                  PointerShapeAt(screen, MouseNewX, MouseNewY));
      PointerX = MouseNewX;
      PointerY = MouseNewY;
    }
    if (MouseButtons != LastButtons) {
      // A press is a button going down that was up. Letting go of one of two
      // held buttons changes the state too, but presses nothing.
      if ((MouseButtons & ~LastButtons) != 0) {
        if (const int16_t h = ActiveEntryAt(screen, PointerX, PointerY); h != 0) {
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
