// Lines: both ends drawn, the current position, Bresenham's pixels, clipping.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using LinesTest = GraphTest;

struct Segment {
  int16_t x1, y1, x2, y2;
};

// Lines in every octant, with ties between two candidate pixels and the
// degenerate single point.
const std::vector<Segment> kSegments = {
    {100, 100, 100, 100}, {100, 100, 160, 100}, {100, 100, 100, 170}, {100, 100, 150, 150},
    {100, 100, 103, 101}, {100, 100, 101, 102}, {200, 150, 130, 120}, {200, 150, 190, 90},
    {50, 200, 120, 160},  {50, 200, 60, 130},   {300, 20, 250, 90},   {300, 20, 299, 21},
    {10, 10, 17, 13},     {400, 300, 311, 250},
};

// The pixels of a segment as drawn with Line on a clear screen.
PointSet Drawn(const Segment& s) {
  platform::ResetGraphicsKernel();
  Line(s.x1, s.y1, s.x2, s.y2);
  return PixelsOf(White);
}

TEST_F(LinesTest, LineToIncludesBothEndsAndMovesThePosition) {
  for (const Segment& s : kSegments) {
    platform::ResetGraphicsKernel();
    MoveTo(s.x1, s.y1);
    LineTo(s.x2, s.y2);
    const PointSet drawn = PixelsOf(White);
    EXPECT_TRUE(drawn.count({s.x1, s.y1})) << s.x1 << "," << s.y1;
    EXPECT_TRUE(drawn.count({s.x2, s.y2})) << s.x2 << "," << s.y2;
    // A line to the current position lights only that point: the position
    // is the end of the line just drawn.
    SetColor(Red);
    LineTo(s.x2, s.y2);
    EXPECT_EQ(PixelsOf(Red), (PointSet{{s.x2, s.y2}}));
  }
}

TEST_F(LinesTest, BresenhamPixelsFollowTheIdealLine) {
  for (const Segment& s : kSegments) {
    const PointSet drawn = Drawn(s);
    const int dx = s.x2 - s.x1;
    const int dy = s.y2 - s.y1;
    const bool x_major = std::abs(dx) >= std::abs(dy);
    // One pixel per step along the major axis, none off the ideal line by
    // more than half a pixel across it.
    EXPECT_EQ(static_cast<int>(drawn.size()), std::max(std::abs(dx), std::abs(dy)) + 1);
    for (const auto& [x, y] : drawn) {
      double off = 0;
      if (x_major && dx != 0) off = y - (s.y1 + double(dy) * (x - s.x1) / dx);
      if (!x_major) off = x - (s.x1 + double(dx) * (y - s.y1) / dy);
      EXPECT_LE(std::abs(off), 0.5) << x << "," << y;
    }
  }
}

TEST_F(LinesTest, ALineAndItsReverseLightTheSamePixels) {
  for (const Segment& s : kSegments) {
    EXPECT_EQ(Drawn(s), Drawn({s.x2, s.y2, s.x1, s.y1}))
        << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
  }
}

TEST_F(LinesTest, LineLeavesThePositionAlone) {
  MoveTo(5, 5);
  Line(100, 100, 200, 100);
  SetColor(Red);
  LineTo(5, 5);
  EXPECT_EQ(PixelsOf(Red), (PointSet{{5, 5}}));
}

TEST_F(LinesTest, LinesAreSolidAndThinWhateverTheStyle) {
  SetLineStyle(1, 0xF0F0, 3);
  Line(10, 20, 90, 20);
  EXPECT_EQ(CountOf(White), 81u);
  EXPECT_EQ(BoundsOf(PixelsOf(White)).y1, 20);
  EXPECT_EQ(BoundsOf(PixelsOf(White)).y2, 20);
}

TEST_F(LinesTest, LinesClipToTheScreen) {
  // A 45-degree line far beyond two corners: exactly the diagonal x == y
  // inside the screen.
  Line(-32768, -32768, 32767, 32767);
  PointSet diagonal;
  for (int i = 0; i < 350; ++i) diagonal.emplace(i, i);
  EXPECT_EQ(PixelsOf(White), diagonal);

  // A line from far left to far right keeps its on-screen pixels on the
  // ideal line, exactly one in each of the 640 columns.
  platform::ResetGraphicsKernel();
  Line(-300, 0, 900, 400);
  const PointSet drawn = PixelsOf(White);
  EXPECT_EQ(drawn.size(), 640u);
  for (const auto& [x, y] : drawn) {
    EXPECT_LE(std::abs(y - (x + 300) / 3.0), 0.5) << x << "," << y;
  }
}

}  // namespace
}  // namespace dealwise::test
