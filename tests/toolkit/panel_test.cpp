// Bevelled panels: which pixels end up in which colour.
#include <gtest/gtest.h>

#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"
#include "toolkit/panels.h"

namespace dealwise::test {
namespace {

constexpr uint16_t kBackground = Cyan;  // a colour no panel below uses

struct PanelCase {
  int16_t x, y, w, h, bevel, tl, br, face;
};
void PrintTo(const PanelCase& p, std::ostream* out) {
  *out << "panel at " << p.x << "," << p.y << " size " << p.w << "x" << p.h << " bevel " << p.bevel
       << " colours " << p.tl << "/" << p.br << "/" << p.face;
}

// Where each pixel of a panel belongs: the face, the top-left bevel (up to
// the two corner diagonals, which belong to the bottom-right one) or the
// bottom-right bevel.
int ExpectedPanelColour(const PanelCase& p, int px, int py) {
  const int dx = px - p.x, dy = py - p.y;
  if (dx >= p.bevel && dx <= p.w - p.bevel && dy >= p.bevel && dy <= p.h - p.bevel) return p.face;
  const bool top_strip = dy < p.bevel && dx + dy < p.w;
  const bool left_strip = dx < p.bevel && dx + dy < p.h;
  return top_strip || left_strip ? p.tl : p.br;
}

class PanelPixels : public ToolkitTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelPixels, EveryPixelInItsPartAndNothingOutside) {
  const PanelCase p = GetParam();
  RunInGraphics([&] {
    ClearTo(kBackground);
    DrawPanel(p.x, p.y, p.w, p.h, p.bevel, p.tl, p.br, p.face);
    int wrong = 0;
    for (int py = p.y - 3; py <= p.y + p.h + 3; ++py) {
      for (int px = p.x - 3; px <= p.x + p.w + 3; ++px) {
        if (px < 0 || py < 0 || px > 639 || py > 349) continue;
        const bool inside = px >= p.x && px <= p.x + p.w && py >= p.y && py <= p.y + p.h;
        const int want = inside ? ExpectedPanelColour(p, px, py) : kBackground;
        if (Pixel(px, py) != want && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << px << ", " << py << ") is " << int{Pixel(px, py)}
                        << ", want " << want;
      }
    }
    EXPECT_EQ(wrong, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelPixels,
    ::testing::Values(PanelCase{10, 10, 100, 40, 5, White, DarkGray, LightGray},   // raised
                      PanelCase{200, 100, 60, 60, 5, DarkGray, White, Black},      // sunken
                      PanelCase{0, 0, 24, 21, 5, White, DarkGray, Blue},           // key cap size
                      PanelCase{300, 200, 80, 30, 1, White, DarkGray, LightGray},  // bevel 1
                      PanelCase{400, 40, 50, 20, 2, White, DarkGray, Green},
                      PanelCase{500, 300, 120, 40, 5, Black, Black, Red}));  // flat frame

// The pixels named for the raised gray panel, checked on their own so that a
// slip in the region model above cannot hide them.
TEST_F(ToolkitTest, RaisedPanelLandmarks) {
  RunInGraphics([] {
    ClearTo(kBackground);
    DrawPanel(10, 10, 100, 40, 5, White, DarkGray, LightGray);
    for (auto [x, y] : {std::pair{12, 12}, {60, 12}, {12, 30}, {10, 10}, {11, 11}})
      EXPECT_EQ(Pixel(x, y), White) << x << "," << y;
    for (auto [x, y] :
         {std::pair{60, 48}, {108, 30}, {110, 10}, {109, 11}, {10, 50}, {11, 49}, {110, 50}})
      EXPECT_EQ(Pixel(x, y), DarkGray) << x << "," << y;
    for (int y = 15; y <= 45; ++y)
      for (int x = 15; x <= 105; ++x) ASSERT_EQ(Pixel(x, y), LightGray) << x << "," << y;
  });
}

// Bevel 1: both fill seeds sit on the outlines, so the bevels are bare lines.
TEST_F(ToolkitTest, BevelOneIsTwoLines) {
  RunInGraphics([] {
    ClearTo(kBackground);
    DrawPanel(10, 10, 100, 40, 1, White, DarkGray, LightGray);
    for (int x = 10; x <= 109; ++x) EXPECT_EQ(Pixel(x, 10), White) << x;
    for (int y = 10; y <= 49; ++y) EXPECT_EQ(Pixel(10, y), White) << y;
    for (int x = 10; x <= 110; ++x) EXPECT_EQ(Pixel(x, 50), DarkGray) << x;
    for (int y = 10; y <= 50; ++y) EXPECT_EQ(Pixel(110, y), DarkGray) << y;
    for (int y = 11; y <= 49; ++y)
      for (int x = 11; x <= 109; ++x) ASSERT_EQ(Pixel(x, y), LightGray) << x << "," << y;
  });
}

struct DitherCase {
  int16_t tl, br;
  bool dithered;
};
void PrintTo(const DitherCase& c, std::ostream* out) {
  *out << "colours " << c.tl << " over " << c.br << (c.dithered ? ", dithered" : ", solid");
}

class PanelDither : public ToolkitTest, public ::testing::WithParamInterface<DitherCase> {};

// Only LightGray over DarkGray gets the checkered lower bevel.
TEST_P(PanelDither, LowerBevelCheckeredOnlyForGrayPanels) {
  const DitherCase c = GetParam();
  RunInGraphics([&] {
    ClearTo(kBackground);
    DrawPanel(10, 10, 100, 40, 5, c.tl, c.br, Blue);
    // Inner pixels of the bottom strip and the right strip, clear of outlines.
    std::vector<std::pair<int, int>> lower;
    for (int y = 46; y <= 49; ++y)
      for (int x = 20; x <= 100; ++x) lower.emplace_back(x, y);
    for (int y = 20; y <= 40; ++y)
      for (int x = 106; x <= 109; ++x) lower.emplace_back(x, y);
    int fill_colour = 0, black = 0;
    for (auto [x, y] : lower) {
      const int colour = Pixel(x, y);
      if (c.dithered) {
        ASSERT_TRUE(colour == c.br || colour == Black) << x << "," << y << " is " << colour;
        // A checkerboard: each pixel differs from its right and lower neighbour.
        if (x < 100) {
          EXPECT_NE(colour, Pixel(x + 1, y)) << x << "," << y;
        }
        if (y < 49 && x <= 100) {
          EXPECT_NE(colour, Pixel(x, y + 1)) << x << "," << y;
        }
      } else {
        ASSERT_EQ(colour, c.br) << x << "," << y;
      }
      (colour == Black ? black : fill_colour)++;
    }
    if (c.dithered) {
      EXPECT_GT(black, 0);
      EXPECT_GT(fill_colour, 0);
    }
    // The upper bevel is always solid.
    for (int y = 11; y <= 14; ++y)
      for (int x = 12; x <= 90; ++x) ASSERT_EQ(Pixel(x, y), c.tl) << x << "," << y;
  });
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelDither,
                         ::testing::Values(DitherCase{LightGray, DarkGray, true},
                                           DitherCase{White, DarkGray, false},
                                           DitherCase{DarkGray, LightGray, false},
                                           DitherCase{LightGray, White, false}));

struct ObstacleCase {
  const char* what;
  int16_t colour;
  int16_t x1, y1, x2, y2;  // a line drawn before the panel
  int16_t probe_x, probe_y;
  int16_t probe_colour;  // what the probe pixel must be afterwards
};
void PrintTo(const ObstacleCase& c, std::ostream* out) { *out << c.what; }

class PanelFillBounds : public ToolkitTest, public ::testing::WithParamInterface<ObstacleCase> {};

// Each bevel's fill stops at its own outline colour wherever that colour
// already lies, and paints over every other colour.
TEST_P(PanelFillBounds, FillStopsOnlyAtItsOutlineColour) {
  const ObstacleCase c = GetParam();
  RunInGraphics([&] {
    ClearTo(kBackground);
    SetColor(c.colour);
    Line(c.x1, c.y1, c.x2, c.y2);
    DrawPanel(10, 10, 100, 40, 5, White, DarkGray, LightGray);
    EXPECT_EQ(Pixel(c.probe_x, c.probe_y), c.probe_colour) << c.what;
  });
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelFillBounds,
                         ::testing::Values(ObstacleCase{"white wall in the top bevel", White, 30,
                                                        10, 30, 15, 60, 12, kBackground},
                                           ObstacleCase{"gray wall in the top bevel", DarkGray, 30,
                                                        10, 30, 15, 60, 12, White},
                                           ObstacleCase{"gray wall in the right bevel", DarkGray,
                                                        105, 30, 110, 30, 60, 48, kBackground},
                                           ObstacleCase{"white wall in the right bevel", White, 105,
                                                        30, 110, 30, 60, 48, DarkGray}));

// A panel leaves White as the drawing colour and a solid White fill, even
// after drawing with the dither pattern.
TEST_F(ToolkitTest, PanelLeavesWhiteDrawingAndSolidFill) {
  RunInGraphics([] {
    ClearTo(kBackground);
    DrawPanel(100, 100, 60, 30, 5, LightGray, DarkGray, Blue);
    EXPECT_EQ(GetColor(), White);
    Bar(300, 300, 307, 307);
    for (int y = 300; y <= 307; ++y)
      for (int x = 300; x <= 307; ++x) ASSERT_EQ(Pixel(x, y), White) << x << "," << y;
  });
}

}  // namespace
}  // namespace dealwise::test
