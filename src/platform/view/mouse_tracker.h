// The desktop mouse as the game's driver reports it: the screen pixel under
// it and the buttons as a status word. Pure: fed with window events.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend.h"
#include "platform/view/view_geometry.h"

namespace dealwise::platform {

class MouseTracker {
 public:
  // How long after moving the desktop cursor motion from before the move
  // may still come in; it is ignored until the cursor reports its new place.
  static constexpr uint32_t kWarpSettleMs = 100;

  // Events carry the desktop's millisecond clock.
  void Moved(Point window_point, uint32_t time_ms);
  void Pressed(int16_t button, Point window_point, uint32_t time_ms);
  void Released(int16_t button, Point window_point, uint32_t time_ms);
  // The game moved the pointer to a screen pixel; the desktop cursor went to
  // the window point given, or stayed where it was.
  void Warped(Point pixel, std::optional<Point> cursor_moved_to, uint32_t time_ms);
  // The picture moved or changed size, so window points show other pixels.
  void ViewChanged();

  // The position and buttons now. A button pressed since the last read
  // shows as down once even when it was let go before this read, so a
  // quick click between two polls is not lost; one clicked again while the
  // last read still showed it down reads up once, then down.
  MouseSample Read(Size window, Size drawable);

 private:
  Point window_point_{};
  int16_t held_ = 0;
  int16_t pressed_since_read_ = 0;
  int16_t released_since_read_ = 0;
  int16_t reported_ = 0;  // the buttons the last read gave
  // Where the game last put the pointer, until the mouse moves away: it is
  // reported as given even where the window is too small to show each pixel.
  std::optional<Point> warp_pixel_;
  Point warp_window_point_{};
  bool settling_ = false;  // the cursor was moved and has not reported back
  uint32_t warp_time_ms_ = 0;
};

}  // namespace dealwise::platform
