// The mouse driver over the backend: it keeps its own limits and clamps
// every position it reports or is given to them.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

#include "platform/session_parts.h"

namespace dealwise::platform {

namespace {

// std::clamp needs low <= high, which SetRange ensures for limits set by callers.
void ClampPosition(MouseDriverState& m) {
  m.x = std::clamp(m.x, m.min_x, m.max_x);
  m.y = std::clamp(m.y, m.min_y, m.max_y);
}

// Accepts the limits in either order: 500 and 100 give 100..500.
void SetRange(int16_t& low, int16_t& high, int16_t a, int16_t b) {
  if (a > b) std::swap(a, b);
  low = a;
  high = b;
}

}  // namespace

int16_t MouseDriverReset() {
  SessionParts& parts = ActiveParts();
  MouseDriverState& m = parts.mouse;
  // Comes before the mouse check, so the limits are reset even when 0 is returned.
  m = MouseDriverState{};
  if (!parts.backend->HasMouse()) return 0;
  parts.backend->WarpMouse(m.x, m.y);
  return -1;
}

void MouseDriverRead(int16_t& buttons, int16_t& x, int16_t& y) {
  SessionParts& parts = ActiveParts();
  MouseDriverState& m = parts.mouse;
  // Without a mouse the buttons read 0 and the position is the stored one.
  buttons = 0;
  if (parts.backend->HasMouse()) {
    const MouseSample sample = parts.backend->ReadMouse();
    buttons = sample.buttons;
    m.x = sample.x;
    m.y = sample.y;
    ClampPosition(m);
  }
  x = m.x;
  y = m.y;
}

void MouseDriverSetPos(int16_t x, int16_t y) {
  SessionParts& parts = ActiveParts();
  MouseDriverState& m = parts.mouse;
  m.x = x;
  m.y = y;
  ClampPosition(m);
  // Sends the clamped position on; otherwise the next MouseDriverRead would replace it with the
  // backend's old one.
  if (parts.backend->HasMouse()) parts.backend->WarpMouse(m.x, m.y);
}

void MouseDriverSetHorizontalRange(int16_t min_x, int16_t max_x) {
  MouseDriverState& m = ActiveParts().mouse;
  SetRange(m.min_x, m.max_x, min_x, max_x);
  // Pulls the stored position into the new range at once, without warping the backend;
  // MouseDriverRead clamps each sample again.
  ClampPosition(m);
}

void MouseDriverSetVerticalRange(int16_t min_y, int16_t max_y) {
  MouseDriverState& m = ActiveParts().mouse;
  SetRange(m.min_y, m.max_y, min_y, max_y);
  ClampPosition(m);
}

}  // namespace dealwise::platform
