// How each screen that waits for input uses the mouse: which hot-spot table it
// tests, which of its entries a click may press, and where the pointer may go.
#pragma once

#include <cstdint>
#include <span>

#include "mouse/hot_spots.h"

namespace dealwise {

// The pointer's limits (both ends included) and where it is put on arrival.
// The start place always lies on a key cap the screen accepts.
struct PointerPlace {
  int16_t min_x, max_x, min_y, max_y;
  int16_t start_x, start_y;
};

struct MouseScreen {
  std::span<const HotSpot> table;
  int16_t count;         // entries HitTest looks at
  int16_t first_active;  // entries first_active..last_active answer a click;
  int16_t last_active;   // a press anywhere else beeps
  PointerPlace place;
};

// The screen's active entry under (x, y), or 0 where a click presses nothing.
int16_t ActiveEntryAt(const MouseScreen& screen, int16_t x, int16_t y);
// The pointer's shape at (x, y): the pointing hand over an active entry, the
// open hand elsewhere.
int16_t PointerShapeAt(const MouseScreen& screen, int16_t x, int16_t y);

// The pointer is kept on the three pairs of key caps.
extern const MouseScreen TitleScreenMouse;
// The pointer is kept in the key-cap column right of the text, so pages can be
// redrawn without hiding it.
extern const MouseScreen HelpWindowMouse;
// The pointer is kept on the ten small key caps.
extern const MouseScreen BetPromptMouse;
// The pointer is kept on the strip of the Esc and ENTER key caps.
extern const MouseScreen EditorMouse;
// The pointer may go anywhere the whole 12 x 16 shape stays on the screen.
extern const MouseScreen HoldSelectionMouse;

}  // namespace dealwise
