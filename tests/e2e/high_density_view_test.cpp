// On a high-density display the window has more drawable pixels than window
// points (twice as many per axis here). The picture is laid out in drawable
// pixels and the mouse arrives in window points, so the same window point
// must show the same screen pixel at either density, and the picture must
// cover the same part of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/view/view_geometry.h"

namespace dealwise::platform {
namespace {

constexpr int kDensity = 2;

Size Doubled(Size s) { return {s.w * kDensity, s.h * kDensity}; }

// Start size, wide, tall, odd and a 16:9 full screen.
const std::vector<Size> kWindows = {
    {640, 480}, {1000, 500}, {602, 751}, {777, 555}, {1920, 1080},
};

TEST(HighDensityView, PictureCoversTheSamePartOfTheWindow) {
  for (const Size window : kWindows) {
    const Rect points = PictureRect(window);
    const Rect pixels = PictureRect(Doubled(window));
    // Rounding may differ by one drawable pixel, half a window point.
    EXPECT_LE(std::abs(pixels.x - kDensity * points.x), 1) << window.w << "x" << window.h;
    EXPECT_LE(std::abs(pixels.y - kDensity * points.y), 1) << window.w << "x" << window.h;
    EXPECT_LE(std::abs(pixels.w - kDensity * points.w), 1) << window.w << "x" << window.h;
    EXPECT_LE(std::abs(pixels.h - kDensity * points.h), 1) << window.w << "x" << window.h;
  }
}

TEST(HighDensityView, SharpEnlargementUsesTheDrawablePixels) {
  // A 640 x 480 window on a display of density 2 shows the picture on
  // 1280 x 960 pixels: enlarged twice across and three times down, not once.
  const Size no_limit{1 << 14, 1 << 14};
  EXPECT_EQ(SharpUpscale(PictureRect(Doubled({640, 480})), no_limit), (Size{2, 3}));
  EXPECT_EQ(SharpUpscale(PictureRect({640, 480}), no_limit), (Size{1, 2}));
}

// The picture's place is rounded to whole drawable pixels, which are finer
// at the higher density, so a point right on the border of two pixels may
// show the one or the other; never a pixel further away.
TEST(HighDensityView, AWindowPointShowsTheSamePixelAtEitherDensity) {
  for (const Size window : kWindows) {
    int worst = 0;
    for (int y = -2; y < window.h + 2; ++y) {
      for (int x = -2; x < window.w + 2; ++x) {
        const Point single = WindowPointToPixel(window, window, {x, y});
        const Point doubled = WindowPointToPixel(window, Doubled(window), {x, y});
        worst = std::max({worst, std::abs(single.x - doubled.x), std::abs(single.y - doubled.y)});
      }
    }
    EXPECT_LE(worst, 1) << window.w << "x" << window.h;
  }
}

TEST(HighDensityView, MovingThePointerToAPixelAimsAtTheSameWindowPoint) {
  for (const Size window : kWindows) {
    // Below 640 window points across, some pixels have no window point of
    // their own, so only the aim is checked there.
    const bool point_per_pixel = PictureRect(window).w >= kScreenWidth;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const Point at_double = PixelToWindowPoint(window, Doubled(window), {x, y});
        const Point at_single = PixelToWindowPoint(window, window, {x, y});
        ASSERT_LE(std::abs(at_double.x - at_single.x), 1) << window.w << "x" << window.h;
        ASSERT_LE(std::abs(at_double.y - at_single.y), 1) << window.w << "x" << window.h;
        if (point_per_pixel) {
          ASSERT_EQ(WindowPointToPixel(window, Doubled(window), at_double), (Point{x, y}))
              << window.w << "x" << window.h;
        }
      }
    }
  }
}

}  // namespace
}  // namespace dealwise::platform
