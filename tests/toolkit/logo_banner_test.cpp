// The signature mark and the signature banner.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"
#include "toolkit/panels.h"

namespace dealwise::test {
namespace {

constexpr uint16_t kBackground = Cyan;

struct LogoCase {
  int16_t x, y, scale;
};
void PrintTo(const LogoCase& c, std::ostream* out) { *out << "scale " << c.scale; }

class LogoShape : public ToolkitTest, public ::testing::WithParamInterface<LogoCase> {};

// The body is filled and the three triangles stay open at every scale.
TEST_P(LogoShape, FilledBodyWithThreeOpenTriangles) {
  const LogoCase c = GetParam();
  const int s = c.scale;
  RunInGraphics([&] {
    ClearTo(kBackground);
    DrawLogo(c.x, c.y, c.scale, Yellow, Red);
    const Box box{c.x, c.y, c.x + 12 * s, c.y + 16 * s};
    EXPECT_EQ(DrawnBox(kBackground), box);
    EXPECT_EQ(EnclosedHoles(box, kBackground), 3);
    EXPECT_EQ(Pixel(c.x + 5, c.y + 8), Red);
    EXPECT_EQ(Pixel(c.x, c.y), Yellow);
    EXPECT_EQ(Pixel(c.x, c.y + 16 * s), Yellow);
    // A point well inside each triangle is still background.
    for (auto [a, b] :
         {std::pair{13 * s / 3, 13 * s / 3}, {13 * s / 3, 35 * s / 3}, {8 * s, 8 * s}})
      EXPECT_EQ(Pixel(c.x + a, c.y + b), kBackground) << a << "," << b;
    for (int y = box.y1; y <= box.y2; ++y)
      for (int x = box.x1; x <= box.x2; ++x) {
        const int colour = Pixel(x, y);
        ASSERT_TRUE(colour == Yellow || colour == Red || colour == kBackground) << x << "," << y;
      }
    EXPECT_EQ(GetColor(), Yellow);
    Bar(600, 300, 607, 307);
    EXPECT_EQ(PixelsOf(Red, {600, 300, 607, 307}).size(), 64u);
  });
}

INSTANTIATE_TEST_SUITE_P(Logo, LogoShape,
                         ::testing::Values(LogoCase{20, 20, 1}, LogoCase{100, 50, 2},
                                           LogoCase{200, 30, 3}, LogoCase{300, 100, 6}));

// The table's banner: a sunken black panel with the mark in yellow and red,
// the caption in white on the upper line and our signature in yellow below.
TEST_F(ToolkitTest, BannerLayout) {
  constexpr int kX = 438, kY = 310;
  const std::string caption = "Computer Video Poker";
  RunInGraphics([&] {
    ClearTo(kBackground);
    DrawBanner(kX, kY, caption);
    EXPECT_EQ(DrawnBox(kBackground), (Box{kX, kY, kX + 190, kY + 30}));
    EXPECT_EQ(Pixel(kX + 2, kY + 2), DarkGray);
    EXPECT_EQ(Pixel(kX + 188, kY + 28), White);
    EXPECT_EQ(Pixel(kX + 190, kY), White);
    EXPECT_EQ(Pixel(kX + 8, kY + 7), Yellow);  // the mark's corner
    EXPECT_EQ(Pixel(kX + 13, kY + 15), Red);   // its body
    EXPECT_EQ(Pixel(kX + 6, kY + 24), Black);  // the face beside the mark

    const Box face{kX + 5, kY + 5, kX + 185, kY + 25};
    const Box right_of_mark{kX + 21, kY + 5, kX + 185, kY + 25};
    const PixelSet caption_pixels = PixelsOf(White, face);
    const PixelSet signature = PixelsOf(Yellow, right_of_mark);
    ASSERT_FALSE(signature.empty());
    int top = 999, bottom = -1, left = 999, right = -1;
    for (auto [x, y] : signature) {
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
    }
    EXPECT_GE(left, kX + 24);
    EXPECT_LT(right, kX + 24 + 8 * 20);
    EXPECT_GE(top, kY + 16);  // centred on y + 20, one 8-pixel line
    EXPECT_LE(bottom, kY + 24);
    EXPECT_EQ(caption_pixels, TextPixels(caption, kX + 24, kY + 11, LeftText, face));
  });
}

TEST_F(ToolkitTest, BannerLeavesItsSettings) {
  RunInGraphics([] {
    ClearTo(kBackground);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetTextJustify(CenterText, TopText);
    DrawBanner(10, 10, "Computer Video Poker");
    TextSettingsType after{};
    GetTextSettings(after);
    EXPECT_EQ(after.Font, DefaultFont);
    EXPECT_EQ(after.Direction, HorizDir);
    EXPECT_EQ(after.CharSize, 0);
    EXPECT_EQ(after.Horiz, LeftText);
    EXPECT_EQ(after.Vert, CenterText);
    EXPECT_EQ(GetColor(), White);
    Bar(600, 300, 607, 307);
    EXPECT_EQ(PixelsOf(Red, {600, 300, 607, 307}).size(), 64u);
  });
}

// A caption past 20 characters shows only its first 20: the rest would run
// past the panel onto the cyan at the right.
TEST_F(ToolkitTest, BannerCaptionCutToTwenty) {
  const std::string long_caption = "Computer Video PokerXYZAB";
  const auto render = [](const std::string& caption) {
    ClearTo(kBackground);
    DrawBanner(438, 310, caption);
    return CopyScreen();
  };
  RunInGraphics([&] {
    const ScreenPixels full = render(long_caption.substr(0, 25));
    EXPECT_EQ(DrawnBox(kBackground), (Box{438, 310, 628, 340}));
    EXPECT_TRUE(full == render(long_caption.substr(0, 20)));
  });
}

}  // namespace
}  // namespace dealwise::test
