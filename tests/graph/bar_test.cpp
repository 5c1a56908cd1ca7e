// Bar: inclusive corners in either order, clipping, and the fill styles with
// the pattern aligned to the screen.
#include <functional>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using BarTest = GraphTest;

PointSet Rect(int left, int top, int right, int bottom) {
  PointSet r;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) r.emplace(x, y);
  }
  return r;
}

TEST_F(BarTest, FillsBothCornersInAnyOrderAndClips) {
  struct Case {
    int16_t x1, y1, x2, y2;
    PointSet expected;
  };
  const std::vector<Case> cases = {
      {10, 20, 15, 22, Rect(10, 20, 15, 22)},
      {15, 22, 10, 20, Rect(10, 20, 15, 22)},  // corners swapped
      {15, 20, 10, 22, Rect(10, 20, 15, 22)},  // only x swapped
      {7, 7, 7, 7, Rect(7, 7, 7, 7)},
      {-10, -10, 5, 5, Rect(0, 0, 5, 5)},
      {630, 340, 700, 400, Rect(630, 340, 639, 349)},
      {700, 0, 800, 10, {}},  // wholly off the screen
      {-32768, -32768, 32767, 32767, Rect(0, 0, 639, 349)},
  };
  SetFillStyle(SolidFill, Yellow);
  for (const Case& c : cases) {
    platform::ResetGraphicsKernel();
    SetFillStyle(SolidFill, Yellow);
    Bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(PixelsNot(Black), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(BarTest, FillStylesAndScreenAlignedPattern) {
  const FillPatternType pattern{0x80, 0x41, 0x22, 0x14, 0xF0, 0x0F, 0xAA, 0x01};
  struct Case {
    const char* name;
    std::function<void()> select;
    std::function<uint8_t(int, int)> expected;
  };
  const auto pattern_bit = [&](int x, int y) { return (pattern[y % 8] >> (7 - x % 8)) & 1; };
  const std::vector<Case> cases = {
      {"solid", [] { SetFillStyle(SolidFill, Cyan); }, [](int, int) { return Cyan; }},
      {"empty", [] { SetFillStyle(EmptyFill, Cyan); }, [](int, int) { return Black; }},
      {"pattern", [&] { SetFillPattern(pattern, LightRed); },
       [&](int x, int y) -> uint8_t { return pattern_bit(x, y) ? LightRed : Black; }},
      // UserFill picked by style number draws the last pattern given.
      {"user style",
       [&] {
         SetFillPattern(pattern, Green);
         SetFillStyle(SolidFill, Green);
         SetFillStyle(UserFill, Magenta);
       },
       [&](int x, int y) -> uint8_t { return pattern_bit(x, y) ? Magenta : Black; }},
  };
  for (const Case& c : cases) {
    platform::ResetGraphicsKernel();
    // Paint the background white so that colour 0 from the fill shows.
    Bar(0, 0, 639, 349);
    c.select();
    // Corners chosen off the 8-pixel grid: the pattern follows the screen.
    Bar(3, 5, 29, 30);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool inside = x >= 3 && x <= 29 && y >= 5 && y <= 30;
        ASSERT_EQ(Pixel(x, y), inside ? c.expected(x, y) : White) << c.name << " " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace dealwise::test
