/*
 * Reads the game's screen pixels out of a window screenshot of whatever size. The colour checks
 * all go through At, which maps a screen pixel to a window point and fetches that point's bytes.
 * Count and All allow a tolerance per channel; SameAs demands equal bytes.
 */
#include "screen_frame.h"

#include <cstdlib>
#include <utility>

namespace dealwise::e2e {

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

Frame::Frame(test::RgbPicture picture, std::string path)
    : picture_(std::move(picture)), path_(std::move(path)) {}

Rgb Frame::WindowPixel(Point p) const {
  // Also keeps the index below inside the buffer, since a mapped point may fall outside the
  // picture.
  if (p.x < 0 || p.y < 0 || p.x >= picture_.width || p.y >= picture_.height) return kBarBlack;
  // Rows are packed, three bytes a pixel: at width 640, point (2, 1) starts at byte 1926.
  const size_t i = (static_cast<size_t>(p.y) * picture_.width + p.x) * 3;
  return {picture_.rgb[i], picture_.rgb[i + 1], picture_.rgb[i + 2]};
}

// On the desktop a window point is a drawable pixel (no high-density
// scaling on X11), so the window size serves as both.
Point Frame::WindowPointOf(int x, int y) const {
  return platform::PixelToWindowPoint(window(), window(), {x, y});
}

Rgb Frame::At(int x, int y) const { return WindowPixel(WindowPointOf(x, y)); }

int Frame::Count(ScreenRect r, Rgb colour, int tolerance) const {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) n += Near(At(x, y), colour, tolerance) ? 1 : 0;
  }
  return n;
}

bool Frame::All(ScreenRect r, Rgb colour, int tolerance) const {
  // Both corners count, so 516 to 518 is three pixels across.
  return Count(r, colour, tolerance) == (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
}

bool Frame::SameAs(const Frame& other, ScreenRect r, int dx, int dy) const {
  if (!(window() == other.window())) return false;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      const Rgb a = At(x, y);
      // With dx = -210, x = 596 here is compared with x = 386 there.
      const Rgb b = other.At(x + dx, y + dy);
      if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
    }
  }
  return true;
}

Rect Frame::Picture() const { return platform::PictureRect(window()); }

}  // namespace dealwise::e2e
