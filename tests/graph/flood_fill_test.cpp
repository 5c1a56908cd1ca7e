// FloodFill: the region is every pixel 4-connected to the seed that is not of
// the border colour, found exactly whatever the fill writes.
#include <cstdlib>
#include <functional>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using FloodFillTest = GraphTest;

constexpr FillPatternType kChecker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

void Outline(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t colour) {
  SetColor(colour);
  MoveTo(left, top);
  LineTo(right, top);
  LineTo(right, bottom);
  LineTo(left, bottom);
  LineTo(left, top);
}

bool CheckerBit(int x, int y) { return (kChecker[y % 8] >> (7 - x % 8)) & 1; }

// A 41 x 31 box outlined in red; its inside is 39 x 29 black pixels.
class BoxFill : public FloodFillTest {
 protected:
  void SetUp() override {
    FloodFillTest::SetUp();
    Outline(10, 10, 50, 40, Red);
  }
  static bool Inside(int x, int y) { return x > 10 && x < 50 && y > 10 && y < 40; }
  static bool OnOutline(int x, int y) {
    return x >= 10 && x <= 50 && y >= 10 && y <= 40 && !Inside(x, y);
  }
  // Checks the whole screen: the inside as `inside` says, the outline red,
  // everything else as `outside` says.
  static void Expect(const std::function<uint8_t(int, int)>& inside,
                     const std::function<uint8_t(int, int)>& outside) {
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const uint8_t want = Inside(x, y) ? inside(x, y) : OnOutline(x, y) ? Red : outside(x, y);
        ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
      }
    }
  }
};

const auto kBlackEverywhere = [](int, int) -> uint8_t { return Black; };

TEST_F(BoxFill, SolidFillStopsAtTheBorder) {
  SetFillStyle(SolidFill, Green);
  FloodFill(20, 20, Red);
  Expect([](int, int) { return Green; }, kBlackEverywhere);
}

TEST_F(BoxFill, PatternFillIsAlignedToTheScreen) {
  SetFillPattern(kChecker, LightBlue);
  FloodFill(49, 39, Red);
  Expect([](int x, int y) -> uint8_t { return CheckerBit(x, y) ? LightBlue : Black; },
         kBlackEverywhere);
}

// The pattern writes the border colour itself and, in its clear bits, the
// colour the region already has: neither may change where the fill goes.
TEST_F(BoxFill, PatternInTheBorderColourOverTheRegionColourIsExact) {
  SetFillPattern(kChecker, Red);
  FloodFill(30, 25, Red);
  Expect([](int x, int y) -> uint8_t { return CheckerBit(x, y) ? Red : Black; }, kBlackEverywhere);
}

TEST_F(BoxFill, SolidFillInTheBorderColourStaysInside) {
  SetFillStyle(SolidFill, Red);
  FloodFill(30, 25, Red);
  Expect([](int, int) { return Red; }, kBlackEverywhere);
}

TEST_F(BoxFill, PatternOverARegionOfThePatternColour) {
  // Fill the box solid green, then checker it in green: set bits keep the
  // colour they had, clear bits turn black.
  SetFillStyle(SolidFill, Green);
  FloodFill(30, 25, Red);
  SetFillPattern(kChecker, Green);
  FloodFill(30, 25, Red);
  Expect([](int x, int y) -> uint8_t { return CheckerBit(x, y) ? Green : Black; },
         kBlackEverywhere);
}

TEST_F(BoxFill, BorderPixelsInsideStayAndOtherColoursAreFilled) {
  // A closed red pocket holding white, a stray red pixel, and a blue line
  // (not the border colour) crossing the inside.
  Outline(20, 20, 26, 26, Red);
  SetFillStyle(SolidFill, White);
  Bar(21, 21, 25, 25);
  PutPixel(40, 15, Red);
  SetColor(Blue);
  Line(11, 35, 49, 35);
  SetFillStyle(SolidFill, Yellow);
  FloodFill(12, 12, Red);
  Expect(
      [](int x, int y) -> uint8_t {
        if (x > 20 && x < 26 && y > 20 && y < 26) return White;
        const bool pocket_edge = x >= 20 && x <= 26 && y >= 20 && y <= 26;
        if (pocket_edge || (x == 40 && y == 15)) return Red;
        return Yellow;
      },
      kBlackEverywhere);
}

TEST_F(FloodFillTest, DiagonalBorderStepsDoNotLeak) {
  // A diamond of 45-degree lines: its border pixels touch only at corners,
  // which a 4-connected fill cannot pass.
  SetColor(Red);
  MoveTo(100, 50);
  LineTo(150, 100);
  LineTo(100, 150);
  LineTo(50, 100);
  LineTo(100, 50);
  SetFillStyle(SolidFill, Green);
  FloodFill(100, 100, Red);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const int d = std::abs(x - 100) + std::abs(y - 100);
      const uint8_t want = d < 50 ? Green : d == 50 ? Red : Black;
      ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(FloodFillTest, SeedOnTheBorderOrOffTheScreenFillsNothing) {
  Outline(10, 10, 50, 40, Red);
  SetFillStyle(SolidFill, Green);
  const auto before = Snapshot();
  for (const Pos& seed :
       {Pos{10, 10}, Pos{30, 40}, Pos{-1, 20}, Pos{640, 20}, Pos{20, 350}, Pos{-32768, 32767}}) {
    FloodFill(seed.first, seed.second, Red);
    EXPECT_TRUE(SamePixels(before)) << seed.first << "," << seed.second;
  }
}

TEST_F(FloodFillTest, WithoutABorderTheScreenEdgesBound) {
  PutPixel(639, 349, White);
  SetFillPattern(kChecker, Yellow);
  FloodFill(0, 0, Red);
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      ASSERT_EQ(Pixel(x, y), CheckerBit(x, y) ? Yellow : Black) << x << "," << y;
    }
  }
}

// The bevelled panel of the game's toolkit, drawn the way it draws it: two
// outlines, each filled from a seed inside it, then the face.
void Panel(int16_t x, int16_t y, int16_t w, int16_t h, int16_t b, uint8_t tl, uint8_t br,
           uint8_t face) {
  const Pos outer_tr{Coord(x + w), y}, outer_bl{x, Coord(y + h)},
      outer_br{outer_tr.first, outer_bl.second};
  const Pos inner_tl{Coord(x + b), Coord(y + b)}, inner_br{Coord(x + w - b), Coord(y + h - b)};
  const Pos inner_tr{inner_br.first, inner_tl.second}, inner_bl{inner_tl.first, inner_br.second};
  SetColor(tl);
  MoveTo(x, y);
  for (const Pos& p : {outer_tr, inner_tr, inner_tl, inner_bl, outer_bl, Pos{x, y}}) {
    LineTo(p.first, p.second);
  }
  SetFillStyle(SolidFill, tl);
  FloodFill(Coord(x + 1), Coord(y + 1), tl);
  SetColor(br);
  MoveTo(outer_tr.first, outer_tr.second);
  for (const Pos& p : {outer_br, outer_bl, inner_bl, inner_br, inner_tr, outer_tr}) {
    LineTo(p.first, p.second);
  }
  if (tl == LightGray && br == DarkGray) {
    SetFillPattern(kChecker, br);
  } else {
    SetFillStyle(SolidFill, br);
  }
  FloodFill(Coord(x + w - 1), Coord(y + 3), br);
  SetFillStyle(SolidFill, face);
  Bar(inner_tl.first, inner_tl.second, inner_br.first, inner_br.second);
}

TEST_F(FloodFillTest, RaisedPanel) {
  Panel(10, 10, 100, 40, 5, White, DarkGray, LightGray);
  for (const Point& p : {Point{12, 12}, Point{60, 12}, Point{12, 30}}) {
    EXPECT_EQ(Pixel(p.first, p.second), White) << p.first << "," << p.second;
  }
  for (const Point& p : {Point{60, 48}, Point{108, 30}, Point{110, 10}}) {
    EXPECT_EQ(Pixel(p.first, p.second), DarkGray) << p.first << "," << p.second;
  }
  for (int y = 15; y <= 45; ++y) {
    for (int x = 15; x <= 105; ++x) ASSERT_EQ(Pixel(x, y), LightGray) << x << "," << y;
  }
  // Nothing outside the panel's rectangle.
  const Box box = BoundsOf(PixelsNot(Black));
  EXPECT_EQ(box.x1, 10);
  EXPECT_EQ(box.y1, 10);
  EXPECT_EQ(box.x2, 110);
  EXPECT_EQ(box.y2, 50);
}

TEST_F(FloodFillTest, GrayPanelChecksItsLowerBevel) {
  Panel(10, 10, 100, 40, 5, LightGray, DarkGray, Blue);
  // Inside the bottom strip (clear of the outline) and the right strip the
  // pixels follow the screen-aligned checkerboard; the top strip is solid.
  for (int y = 46; y <= 49; ++y) {
    for (int x = 20; x <= 100; ++x) {
      ASSERT_EQ(Pixel(x, y), CheckerBit(x, y) ? DarkGray : Black) << x << "," << y;
    }
  }
  for (int y = 20; y <= 40; ++y) {
    for (int x = 106; x <= 109; ++x) {
      ASSERT_EQ(Pixel(x, y), CheckerBit(x, y) ? DarkGray : Black) << x << "," << y;
    }
  }
  for (int y = 11; y <= 14; ++y) {
    for (int x = 20; x <= 100; ++x) ASSERT_EQ(Pixel(x, y), LightGray) << x << "," << y;
  }
}

TEST_F(FloodFillTest, BevelOfOneLeavesSingleLines) {
  Panel(10, 10, 30, 20, 1, White, DarkGray, Red);
  // Both seeds fall on the outlines, so each bevel is just its line.
  for (int x = 10; x <= 39; ++x) EXPECT_EQ(Pixel(x, 10), White) << x;
  for (int x = 11; x <= 40; ++x) EXPECT_EQ(Pixel(x, 30), DarkGray) << x;
  for (int y = 11; y <= 29; ++y) {
    EXPECT_EQ(Pixel(10, y), White) << y;
    EXPECT_EQ(Pixel(40, y), DarkGray) << y;
    for (int x = 11; x <= 39; ++x) ASSERT_EQ(Pixel(x, y), Red) << x << "," << y;
  }
}

}  // namespace
}  // namespace dealwise::test
