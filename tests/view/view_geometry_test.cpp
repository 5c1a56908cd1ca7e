#include "platform/view/view_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace dealwise::platform {
namespace {

struct RectCase {
  Size drawable;
  Rect expected;
};

TEST(PictureRect, FitsTheFourByThreeShapeBetweenBars) {
  const std::vector<RectCase> cases = {
      {{640, 480}, {0, 0, 640, 480}},
      {{1280, 960}, {0, 0, 1280, 960}},
      {{1000, 500}, {166, 0, 667, 500}},     // bars left and right
      {{800, 900}, {0, 150, 800, 600}},      // bars above and below
      {{2560, 1440}, {320, 0, 1920, 1440}},  // a 16:9 full screen
      {{1, 1}, {0, 0, 1, 1}},
      {{0, 0}, {0, 0, 0, 0}},
      {{-5, 100}, {0, 0, 0, 0}},
  };
  for (const RectCase& c : cases) {
    EXPECT_EQ(PictureRect(c.drawable), c.expected) << c.drawable.w << "x" << c.drawable.h;
  }
}

// Over a spread of sizes: the picture fills one side, keeps 640:480 to the
// nearest pixel, is centred, and its enlargement is the smallest whole one
// that covers it (so the final linear step only ever shrinks, by less than 2).
TEST(PictureRect, KeepsShapeCentreAndSharpUpscaleOverManySizes) {
  const Size no_limit{1 << 20, 1 << 20};
  for (int w = 100; w <= 4000; w += 37) {
    for (int h = 100; h <= 3000; h += 41) {
      const Rect r = PictureRect({w, h});
      ASSERT_TRUE(r.w == w || r.h == h) << w << "x" << h;
      ASSERT_LE(r.x + r.w, w);
      ASSERT_LE(r.y + r.h, h);
      ASSERT_LE(std::abs((w - r.w) - 2 * r.x), 1);
      ASSERT_LE(std::abs((h - r.h) - 2 * r.y), 1);
      // |r.h - r.w * 480 / 640| <= 1/2 or |r.w - r.h * 640 / 480| <= 1/2.
      ASSERT_TRUE(std::abs(2 * (r.h * kShownWidth - r.w * kShownHeight)) <= kShownWidth ||
                  std::abs(2 * (r.w * kShownHeight - r.h * kShownWidth)) <= kShownHeight)
          << w << "x" << h;
      const Size f = SharpUpscale(r, no_limit);
      ASSERT_GE(f.w * kScreenWidth, r.w);
      ASSERT_GE(f.h * kScreenHeight, r.h);
      ASSERT_TRUE(f.w == 1 || (f.w - 1) * kScreenWidth < r.w);
      ASSERT_TRUE(f.h == 1 || (f.h - 1) * kScreenHeight < r.h);
    }
  }
}

struct UpscaleCase {
  Rect picture;
  Size max_texture;
  Size expected;
};

TEST(SharpUpscale, WholeFactorsPerAxisWithinTheTextureLimit) {
  const std::vector<UpscaleCase> cases = {
      {{0, 0, 640, 480}, {8192, 8192}, {1, 2}},   {{0, 0, 1280, 960}, {8192, 8192}, {2, 3}},
      {{166, 0, 667, 500}, {8192, 8192}, {2, 2}}, {{0, 0, 1920, 1440}, {8192, 8192}, {3, 5}},
      {{0, 0, 1920, 1440}, {1024, 1024}, {1, 2}},  // held to what the renderer takes
      {{0, 0, 320, 240}, {8192, 8192}, {1, 1}},   {{0, 0, 0, 0}, {8192, 8192}, {1, 1}},
      {{0, 0, 1280, 960}, {100, 100}, {1, 1}},  // never below 1
  };
  for (const UpscaleCase& c : cases) {
    EXPECT_EQ(SharpUpscale(c.picture, c.max_texture), c.expected)
        << c.picture.w << "x" << c.picture.h << " max " << c.max_texture.w;
  }
}

struct ViewCase {
  Size window;
  Size drawable;
};

// Warping to a pixel and reading the mouse there must give that same pixel
// back, for every pixel, whenever the picture has a window point per pixel.
TEST(WindowMapping, EveryPixelRoundTripsThroughItsWindowPoint) {
  const std::vector<ViewCase> cases = {
      {{640, 480}, {640, 480}},    {{1280, 960}, {1280, 960}},   {{1000, 500}, {1000, 500}},
      {{800, 900}, {800, 900}},    {{1283, 967}, {1283, 967}},   {{854, 480}, {854, 480}},
      {{1280, 960}, {2560, 1920}},  // high-density display: two drawable pixels per point
      {{700, 525}, {1400, 1050}},  {{1920, 1080}, {3840, 2160}},
  };
  for (const ViewCase& c : cases) {
    int failures = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const Point p = PixelToWindowPoint(c.window, c.drawable, {x, y});
        const bool inside = p.x >= 0 && p.y >= 0 && p.x < c.window.w && p.y < c.window.h;
        if (!inside || WindowPointToPixel(c.window, c.drawable, p) != Point{x, y}) ++failures;
      }
    }
    EXPECT_EQ(failures, 0) << c.window.w << "x" << c.window.h << " drawing " << c.drawable.w << "x"
                           << c.drawable.h;
  }
}

struct PointCase {
  Point window_point;
  Point expected_pixel;
};

TEST(WindowMapping, PointsOnTheBarsClampToTheScreenEdge) {
  // 1000 x 500: the picture is 667 x 500 at x = 166.
  const Size size{1000, 500};
  const std::vector<PointCase> cases = {
      {{0, 250}, {0, 175}},      // left bar
      {{999, 250}, {639, 175}},  // right bar
      {{500, -20}, {320, 0}},    // above the window
      {{500, 600}, {320, 349}},  // below it
      {{166, 0}, {0, 0}},        // the picture's first point
      {{832, 499}, {639, 349}},  // and its last
      {{500, 250}, {320, 175}},  // the middle
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(WindowPointToPixel(size, size, c.window_point), c.expected_pixel)
        << c.window_point.x << "," << c.window_point.y;
  }
}

TEST(NearestScreenPixel, KeepsPointsOnTheScreenAndClampsTheRestToItsEdge) {
  const struct {
    Point in, out;
  } cases[] = {
      {{0, 0}, {0, 0}},        {{639, 349}, {639, 349}}, {{320, 175}, {320, 175}},
      {{-1, -500}, {0, 0}},    {{640, 350}, {639, 349}}, {{32767, 10}, {639, 10}},
      {{10, -32768}, {10, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestScreenPixel(c.in), c.out) << c.in.x << "," << c.in.y;
  }
}

TEST(WindowMapping, AnEmptyWindowMapsToTheCornerInsteadOfDividingByZero) {
  EXPECT_EQ(WindowPointToPixel({0, 0}, {0, 0}, {5, 5}), (Point{0, 0}));
  EXPECT_EQ(PixelToWindowPoint({0, 0}, {0, 0}, {5, 5}), (Point{0, 0}));
  EXPECT_EQ(WindowPointToPixel({640, 480}, {0, 0}, {5, 5}), (Point{0, 0}));
}

struct ScaleCase {
  int requested;
  Size usable;
  int expected;
};

TEST(StartScale, LargestWholeScaleThatFitsOrTheOneAskedFor) {
  const std::vector<ScaleCase> cases = {
      {0, {1600, 1200}, 2}, {0, {1920, 1050}, 2}, {0, {3840, 2100}, 4}, {0, {1366, 740}, 1},
      {0, {1280, 960}, 2},  {0, {1279, 960}, 1},  {0, {600, 400}, 1},   {0, {0, 0}, 1},
      {3, {800, 600}, 3},   {1, {3840, 2100}, 1},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(StartScale(c.requested, c.usable), c.expected)
        << c.requested << " on " << c.usable.w << "x" << c.usable.h;
  }
  EXPECT_EQ(StartWindowSize(2), (Size{1280, 960}));
}

}  // namespace
}  // namespace dealwise::platform
