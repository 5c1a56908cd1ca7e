// Where the 640 x 350 screen appears in the window, and how window points and
// screen pixels map onto each other. Pure arithmetic, no window library.
#pragma once

#include "platform/graph/graph.h"

namespace dealwise::platform {

// The mode's 350 lines filled the height of a 4:3 monitor, so on square
// pixels they span the height of 480: the picture is shown at 640:480.
inline constexpr int kShownWidth = kScreenWidth;
inline constexpr int kShownHeight = 480;

struct Size {
  int w = 0;
  int h = 0;
  bool operator==(const Size&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Rect&) const = default;
};

// The largest 640:480 rectangle that fits the drawable area, centred; the
// rest of the area is the black bars.
Rect PictureRect(Size drawable);

// The whole-number enlargement of the 640 x 350 screen, per axis, that is at
// least as big as the picture: the screen is enlarged that far with nearest
// neighbour, then shrunk once with linear filtering, which keeps it sharp.
// Each factor is at least 1 and at most what fits max_texture.
Size SharpUpscale(Rect picture, Size max_texture);

// The screen pixel nearest a point given in screen pixels: the point itself
// when it is on the screen.
Point NearestScreenPixel(Point point);

// The screen pixel shown at a window point, clamped to the screen when the
// point lies on the bars or outside. Window points and drawable pixels differ
// on high-density displays.
Point WindowPointToPixel(Size window, Size drawable, Point window_point);

// The window point whose area holds the centre of the screen pixel: mapping
// it back gives the same pixel whenever the picture is at least 640 window
// points wide.
Point PixelToWindowPoint(Size window, Size drawable, Point pixel);

// The start window is scale times 640 x 480 window points; scale 0 asks for
// the largest whole scale that fits the usable desktop area (at least 1).
int StartScale(int requested, Size usable_desktop);
Size StartWindowSize(int scale);

}  // namespace dealwise::platform
