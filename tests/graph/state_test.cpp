// The drawing state: what entering the mode leaves, and that every drawing
// operation tells the backends the surface may have changed.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using StateTest = GraphTest;

// Deduction makes the tuple hold copies of the five values, so the result stays good after a
// temporary `t`, such as the braced one in the reset test, is gone.
auto Fields(const TextSettingsType& t) {
  return std::tuple(t.Font, t.Direction, t.CharSize, t.Horiz, t.Vert);
}

TextSettingsType CurrentTextSettings() {
  TextSettingsType t{};
  GetTextSettings(t);
  return t;
}

TEST_F(StateTest, ScreenLimitsAndRegistration) {
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 349);
  EXPECT_EQ(RegisterBGIdriver(EgaVgaDriverImage), 0);
  EXPECT_EQ(RegisterBGIfont(SmallFontImage), 0);
  EXPECT_STREQ(EgaVgaDriverImage.name, "EGA/VGA");
  EXPECT_STREQ(SmallFontImage.name, "Small");
}

TEST_F(StateTest, ResetRestoresEveryStartValue) {
  // Leave every setting changed and the screen drawn on first.
  SetColor(Red);
  // One row in eight has ink, and only in its first and last columns. If this pattern outlived the
  // reset, the 8 x 8 bar below would light 2 green pixels, not 64 white ones.
  FillPatternType pattern{0x81, 0, 0, 0, 0, 0, 0, 0};
  SetFillPattern(pattern, Green);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(CenterText, CenterText);
  MoveTo(100, 100);
  Bar(0, 0, 639, 349);

  platform::ResetGraphicsKernel();

  EXPECT_TRUE(PixelsNot(Black).empty());
  EXPECT_EQ(GetColor(), White);
  EXPECT_EQ(Fields(CurrentTextSettings()), Fields({DefaultFont, HorizDir, 1, LeftText, TopText}));
  // The fill is solid in the highest colour.
  Bar(10, 10, 17, 17);
  EXPECT_EQ(CountOf(White), 64u);
  // The current position is the origin: a line to (3, 0) starts there.
  platform::ResetGraphicsKernel();
  // The second reset also wiped the white bar, so the only white left is this line's. A position
  // still at (100, 100) would draw a long slanted line instead.
  LineTo(3, 0);
  EXPECT_EQ(PixelsOf(White), (PointSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(StateTest, TextSettingsReadBackAsSet) {
  // Size 0 must read back as 0, although the default font draws it just like size 1.
  for (const TextSettingsType& c :
       {TextSettingsType{SmallFont, HorizDir, 4, LeftText, CenterText},
        TextSettingsType{DefaultFont, HorizDir, 0, CenterText, CenterText},
        TextSettingsType{DefaultFont, HorizDir, 2, RightText, BottomText},
        TextSettingsType{SmallFont, HorizDir, 7, RightText, TopText}}) {
    SetTextStyle(c.Font, c.Direction, c.CharSize);
    SetTextJustify(c.Horiz, c.Vert);
    EXPECT_EQ(Fields(CurrentTextSettings()), Fields(c));
  }
}

TEST_F(StateTest, PixelsAndColourReadBack) {
  PutPixel(5, 6, LightCyan);
  EXPECT_EQ(GetPixel(5, 6), LightCyan);
  EXPECT_EQ(Pixel(5, 6), LightCyan);
  SetColor(Magenta);
  EXPECT_EQ(GetColor(), Magenta);
  // Off the screen nothing is written and nothing but 0 is read.
  const auto before = Snapshot();
  for (const Pos& p :
       {Pos{-1, 0}, Pos{0, -1}, Pos{640, 0}, Pos{0, 350}, Pos{-32768, -32768}, Pos{32767, 32767}}) {
    // The points lie one step past each edge and at the int16_t extremes. In the row-by-row buffer
    // an unchecked (640, 0) would land on pixel (0, 1), which the snapshot comparison would show.
    PutPixel(p.first, p.second, White);
    EXPECT_EQ(GetPixel(p.first, p.second), 0);
  }
  EXPECT_TRUE(SamePixels(before));
}

TEST_F(StateTest, EveryDrawingOperationAdvancesTheGeneration) {
  std::vector<uint8_t> image(ImageSize(0, 0, 3, 3));
  GetImage(0, 0, 3, 3, image.data());
  const std::vector<std::pair<std::string, std::function<void()>>> operations = {
      {"PutPixel", [] { PutPixel(1, 1, Red); }},
      {"LineTo", [] { LineTo(10, 10); }},
      {"Line", [] { Line(0, 5, 9, 5); }},
      {"Bar", [] { Bar(0, 0, 3, 3); }},
      {"FloodFill", [] { FloodFill(300, 300, Red); }},
      {"PutImage", [&] { PutImage(20, 20, image.data(), CopyPut); }},
      {"OutTextXY", [] { OutTextXY(50, 50, "A"); }},
      {"Reset", [] { platform::ResetGraphicsKernel(); }},
  };
  // The operations share one kernel and run in order. The flood fill turns the whole screen white,
  // so the white "A" after it changes no pixel outside the pasted image, yet must still advance
  // the count. Reset must raise it too, not restart it.
  for (const auto& [name, operation] : operations) {
    const uint64_t before = platform::Screen().generation;
    operation();
    EXPECT_GT(platform::Screen().generation, before) << name;
  }
}

}  // namespace
}  // namespace dealwise::test
