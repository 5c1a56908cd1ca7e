// A screenshot of the game's window, read back through the window's own
// mapping: a screen pixel (x of 640, y of 350) names the window pixel that
// shows its centre, wherever the picture sits between the black bars.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graph/palette.h"
#include "platform/view/view_geometry.h"
#include "support/read_png.h"

namespace dealwise::e2e {

using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::Size;

// A rectangle of screen pixels, both corners included, as the game draws.
struct ScreenRect {
  int x1, y1, x2, y2;
};

// The game's colours by palette index.
inline Rgb Colour(int index) { return platform::kEgaPalette[static_cast<size_t>(index)]; }
inline constexpr Rgb kBarBlack{0, 0, 0};

// Colours within this distance per channel count as the same: the picture's
// final linear shrink mixes neighbouring pixels near edges, nowhere else.
inline constexpr int kColourTolerance = 40;

bool Near(Rgb a, Rgb b, int tolerance = kColourTolerance);

class Frame {
 public:
  Frame() = default;
  Frame(test::RgbPicture picture, std::string path);

  Size window() const { return {picture_.width, picture_.height}; }
  const std::string& path() const { return path_; }  // the PNG it was read from, if any
  const test::RgbPicture& picture() const { return picture_; }
  bool Empty() const { return picture_.width <= 0 || picture_.height <= 0; }

  // The colour of the window pixel at a window point.
  Rgb WindowPixel(Point p) const;
  // The colour shown for a screen pixel.
  Rgb At(int x, int y) const;
  // How many screen pixels of the rectangle show the colour.
  int Count(ScreenRect r, Rgb colour, int tolerance = kColourTolerance) const;
  // True when every screen pixel of the rectangle shows the colour.
  bool All(ScreenRect r, Rgb colour, int tolerance = kColourTolerance) const;
  // True when every screen pixel of the rectangle shows exactly the colour
  // that the other frame shows for the pixel dx, dy further on. Exact only
  // between frames of the same size.
  bool SameAs(const Frame& other, ScreenRect r, int dx = 0, int dy = 0) const;
  // Where the picture lies in the window (the window's own rule).
  Rect Picture() const;
  // The window point that shows a screen pixel.
  Point WindowPointOf(int x, int y) const;

 private:
  test::RgbPicture picture_;
  std::string path_;
};

}  // namespace dealwise::e2e
