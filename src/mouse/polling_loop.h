// The wait every screen runs while a mouse is present: the pointer follows the
// mouse, its shape tells whether a click would press something, and a press on
// one of the screen's key caps does what that key does.
#pragma once

#include <cstdint>
#include <functional>

#include "mouse/mouse_screens.h"

namespace dealwise {

// Set false when a screen starts waiting; a click action sets it true when the
// click has produced the screen's key or a command that ends the wait.
extern bool MouseCommand;

// What a press on active entry `entry` does.
using ClickAction = std::function<void(int16_t entry)>;
// Whether the wait is over; an empty test means "MouseCommand is true".
using StopTest = std::function<bool()>;

// Runs until the stop test holds or a key is waiting, both checked after every
// round. The pointer must have been placed on the screen (PlacePointer). A
// press is the moment a button goes down, also a second one while the first
// is held, and acts where the pointer stood then; holding or releasing presses
// nothing. A press outside every active entry sounds the error beep and the
// wait goes on. Sets MouseCommand false on entry; a click action
// may place the pointer again (after a window it opened has closed) and the
// loop carries on from there.
void PollMouse(const MouseScreen& screen, const ClickAction& on_click, const StopTest& stop = {});

}  // namespace dealwise
