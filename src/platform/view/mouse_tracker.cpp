/*
 * Window events update a desktop point and button masks, and Read turns them into one sample.
 * Presses and releases gather between reads, so every Read changes what the next one reports. A
 * warp overrides the mapped position until the mouse moves elsewhere or the view changes.
 */
#include "platform/view/mouse_tracker.h"

namespace dealwise::platform {

void MouseTracker::Moved(Point window_point, uint32_t time_ms) {
  if (settling_) {
    const bool echo = window_point == warp_window_point_;
    // Unsigned subtraction stays right when the clock wraps. Only the position is dropped: Pressed
    // and Released still record their button.
    if (!echo && time_ms - warp_time_ms_ < kWarpSettleMs) return;
    settling_ = false;
  }
  if (warp_pixel_ && window_point != warp_window_point_) warp_pixel_.reset();
  window_point_ = window_point;
}

void MouseTracker::Pressed(int16_t button, Point window_point, uint32_t time_ms) {
  Moved(window_point, time_ms);
  held_ = static_cast<int16_t>(held_ | button);
  pressed_since_read_ = static_cast<int16_t>(pressed_since_read_ | button);
}

void MouseTracker::Released(int16_t button, Point window_point, uint32_t time_ms) {
  Moved(window_point, time_ms);
  held_ = static_cast<int16_t>(held_ & ~button);
  released_since_read_ = static_cast<int16_t>(released_since_read_ | button);
}

void MouseTracker::Warped(Point pixel, std::optional<Point> cursor_moved_to, uint32_t time_ms) {
  settling_ = cursor_moved_to.has_value();
  if (cursor_moved_to) window_point_ = *cursor_moved_to;
  warp_pixel_ = pixel;
  // If the cursor stayed put, this is its old point, so motion reported there keeps the warp.
  warp_window_point_ = window_point_;
  warp_time_ms_ = time_ms;
}

void MouseTracker::ViewChanged() { warp_pixel_.reset(); }

MouseSample MouseTracker::Read(Size window, Size drawable) {
  const Point pixel =
      warp_pixel_ ? *warp_pixel_ : WindowPointToPixel(window, drawable, window_point_);
  // A button the last read showed down, let go and pressed again since, reads
  // up once first, or the game would see no change and miss the new click.
  const auto again = static_cast<int16_t>(pressed_since_read_ & reported_ & released_since_read_);
  const auto buttons = static_cast<int16_t>((held_ | pressed_since_read_) & ~again);
  // Bit 1 reported, released and pressed again: this read gives 0 and keeps 1 pending; the next
  // gives 1, since reported_ is then 0.
  pressed_since_read_ = again;
  released_since_read_ = 0;
  reported_ = buttons;
  return {static_cast<int16_t>(pixel.x), static_cast<int16_t>(pixel.y), buttons};
}

}  // namespace dealwise::platform
