// Key caps: panel size from the caption, the caption centred in the 8 x 8
// font, and the caller's text settings put back.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"
#include "toolkit/panels.h"

namespace dealwise::test {
namespace {

constexpr uint16_t kBackground = Cyan;

struct CapCase {
  std::string caption;
  int16_t bevel;
  int width, height;  // of the panel, so it covers width + 1 by height + 1 pixels
};
void PrintTo(const CapCase& c, std::ostream* out) {
  *out << "'" << c.caption << "' bevel " << c.bevel;
}

class KeyCapSize : public ToolkitTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(KeyCapSize, PanelFitsCaptionAndTextIsCentred) {
  const CapCase c = GetParam();
  constexpr int16_t kX = 100, kY = 60;
  RunInGraphics([&] {
    ClearTo(kBackground);
    DrawKeyCap(kX, kY, c.bevel, White, DarkGray, Blue, Yellow, c.caption);
    EXPECT_EQ(DrawnBox(kBackground), (Box{kX, kY, kX + c.width, kY + c.height}));
    EXPECT_EQ(GetColor(), Yellow);
    const PixelSet drawn = PixelsOf(Yellow);
    const int len = static_cast<int>(c.caption.size());
    // Half a pixel left of and below the panel's centre.
    const PixelSet want =
        TextPixels(c.caption, kX + c.bevel + 3 + 4 * len, kY + c.bevel + 7, CenterText);
    EXPECT_EQ(drawn, want);
    if (!c.caption.empty()) {
      EXPECT_FALSE(drawn.empty());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(KeyCaps, KeyCapSize,
                         ::testing::Values(CapCase{"", 5, 17, 22}, CapCase{"A", 5, 25, 22},
                                           CapCase{"BEGIN", 5, 57, 22},
                                           CapCase{"Jacks or Better  ", 5, 153, 22},
                                           CapCase{"F1", 3, 29, 18}, CapCase{"Q", 1, 17, 14}));

}  // namespace
}  // namespace dealwise::test

namespace dealwise {
void PrintTo(const TextSettingsType& t, std::ostream* out) {
  *out << "font " << t.Font << " size " << t.CharSize << " justify " << t.Horiz << "/" << t.Vert;
}
}  // namespace dealwise

namespace dealwise::test {
namespace {

class KeyCapTextSettings : public ToolkitTest,
                           public ::testing::WithParamInterface<TextSettingsType> {};

// Whatever the caller had selected, the cap is lettered in the 8 x 8 font,
// centred, and the caller's settings are in force again afterwards.
TEST_P(KeyCapTextSettings, DrawsInDefaultFontAndRestores) {
  const TextSettingsType before = GetParam();
  RunInGraphics([&] {
    ClearTo(kBackground);
    SetTextStyle(before.Font, before.Direction, before.CharSize);
    SetTextJustify(before.Horiz, before.Vert);
    DrawKeyCap(40, 200, 5, White, DarkGray, Blue, Yellow, "HELP");
    TextSettingsType after{};
    GetTextSettings(after);
    EXPECT_EQ(after.Font, before.Font);
    EXPECT_EQ(after.Direction, before.Direction);
    EXPECT_EQ(after.CharSize, before.CharSize);
    EXPECT_EQ(after.Horiz, before.Horiz);
    EXPECT_EQ(after.Vert, before.Vert);
    const PixelSet drawn = PixelsOf(Yellow);
    EXPECT_EQ(drawn, TextPixels("HELP", 40 + 8 + 16, 200 + 12, CenterText));
  });
}

INSTANTIATE_TEST_SUITE_P(
    KeyCaps, KeyCapTextSettings,
    ::testing::Values(TextSettingsType{SmallFont, HorizDir, 4, LeftText, CenterText},
                      TextSettingsType{SmallFont, HorizDir, 4, RightText, TopText},
                      TextSettingsType{DefaultFont, HorizDir, 0, LeftText, BottomText},
                      TextSettingsType{DefaultFont, HorizDir, 0, CenterText, CenterText}));

// Captions longer than 80 characters are cut. The cap starts left of the
// screen so that an uncut caption's wider panel would show on the right.
TEST_F(ToolkitTest, KeyCapCaptionCutToEighty) {
  std::string long_caption;
  for (int i = 0; i < 85; ++i) long_caption += static_cast<char>('A' + i % 26);
  const auto render = [](const std::string& caption) {
    ClearTo(kBackground);
    DrawKeyCap(-40, 100, 5, White, DarkGray, Blue, Yellow, caption);
    return CopyScreen();
  };
  RunInGraphics([&] {
    const ScreenPixels full = render(long_caption);
    EXPECT_EQ(DrawnBox(kBackground), (Box{0, 100, -40 + 80 * 8 + 17, 122}));
    EXPECT_TRUE(full == render(long_caption.substr(0, 80)));
  });
}

// The fill a key cap leaves is solid White, as its panel leaves it.
TEST_F(ToolkitTest, KeyCapLeavesSolidWhiteFill) {
  RunInGraphics([] {
    ClearTo(kBackground);
    SetFillStyle(SolidFill, Green);
    DrawKeyCap(100, 100, 5, LightGray, DarkGray, Black, Red, "X");
    Bar(300, 300, 307, 307);
    for (int y = 300; y <= 307; ++y)
      for (int x = 300; x <= 307; ++x) ASSERT_EQ(Pixel(x, y), White) << x << "," << y;
  });
}

}  // namespace
}  // namespace dealwise::test
