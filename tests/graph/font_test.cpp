// The two fonts' glyph sets, and the help viewer's demand on the Small font:
// a 34-character line in 200 pixels at a 10-pixel line pitch.
#include <map>
#include <string>
#include <vector>

#include "graph_fixture.h"
#include "platform/graph/default_font.h"
#include "platform/graph/small_font.h"

namespace dealwise::test {
namespace {

using FontTest = GraphTest;

std::vector<uint8_t> DefaultFontCodes() {
  std::vector<uint8_t> codes = {3, 4, 5, 6, 24, 25};
  for (int c = 33; c <= 126; ++c) codes.push_back(static_cast<uint8_t>(c));
  return codes;
}

TEST_F(FontTest, DefaultFontHasADistinctGlyphForEveryCodeItNeeds) {
  std::map<platform::DefaultGlyph, int> seen;
  for (const uint8_t code : DefaultFontCodes()) {
    const platform::DefaultGlyph& glyph = platform::DefaultFontGlyph(code);
    EXPECT_NE(glyph, platform::DefaultGlyph{}) << "code " << int(code) << " is blank";
    const auto [it, fresh] = seen.emplace(glyph, code);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << int(code) << " look the same";
  }
  EXPECT_EQ(platform::DefaultFontGlyph(' '), platform::DefaultGlyph{});
}

TEST_F(FontTest, DefaultCapitalsAndDigitsLeaveTheBottomRowAndLeftColumnFree) {
  for (const char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789")) {
    const platform::DefaultGlyph& glyph = platform::DefaultFontGlyph(c);
    EXPECT_EQ(glyph[7], 0) << c;
    for (const uint8_t row : glyph) EXPECT_EQ(row & 0x80, 0) << c;
  }
}

TEST_F(FontTest, SmallFontHasADistinctGlyphInsideItsAdvanceForEveryPrintable) {
  EXPECT_TRUE(platform::SmallFontGlyph(' ').strokes.empty());
  EXPECT_GT(platform::SmallFontGlyph(' ').advance, 0);
  std::map<PointSet, int> seen;
  SetTextStyle(SmallFont, HorizDir, 4);
  for (int code = 33; code <= 126; ++code) {
    const platform::SmallGlyph& glyph = platform::SmallFontGlyph(static_cast<uint8_t>(code));
    EXPECT_FALSE(glyph.strokes.empty()) << "code " << code << " has no strokes";
    // Every point leaves at least the last column of the advance free, so
    // neighbouring glyphs never touch.
    for (const auto& stroke : glyph.strokes) {
      for (const platform::StrokePoint p : stroke) {
        EXPECT_GE(p.x, 0) << code;
        EXPECT_LT(p.x, glyph.advance - 1) << code;
        EXPECT_GE(p.y, 0) << code;
        EXPECT_LT(p.y, platform::kSmallFontHeight) << code;
      }
    }
    platform::ResetGraphicsKernel();
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(10, 10, std::string(1, static_cast<char>(code)));
    const auto [it, fresh] = seen.emplace(PixelsOf(White), code);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " look the same";
  }
}

// Lines of the help text, verbatim: the widest ones, the ones full of
// capitals and the ones with quotes and brackets.
const std::vector<std::string> kHelpLines = {
    " Dealwise was designed to show the",   " Most machines will prompt you to:",
    "  \"INSERT 1 to 5 COINS\"  to begin.", " GENERAL:          (Top of Help)  ",
    " DISCARD AND PAYOFF:              ",   " MULTIPLES, Esc just takes you    ",
    " Dealwise can accept 3 parameters.",   " the current bet when the calcula-",
    " casinos and everywhere in Nevada.",   "  > DEALWISE [S][T][G]            ",
};

TEST_F(FontTest, HelpLinesFitTheViewer) {
  for (const std::string& line : kHelpLines) {
    ASSERT_EQ(line.size(), 34u);
    platform::ResetGraphicsKernel();
    SetTextStyle(SmallFont, HorizDir, 4);
    SetTextJustify(LeftText, CenterText);
    EXPECT_LE(TextWidth(line), 200) << line;
    OutTextXY(180, 23, line);
    // Drawn where the viewer draws its first line, the ink stays between
    // x 180 and 380 and within the line's own 10 rows.
    const Box box = BoundsOf(PixelsOf(White));
    EXPECT_GE(box.x1, 180) << line;
    EXPECT_LE(box.x2, 380) << line;
    EXPECT_GE(box.y1, 23 - 5) << line;
    EXPECT_LE(box.y2, 23 + 4) << line;
  }
}

}  // namespace
}  // namespace dealwise::test
