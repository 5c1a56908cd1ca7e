// Text: metrics of both fonts, justification measured from drawn pixels,
// colour without background, scaling and clipping.
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using TextTest = GraphTest;

struct FontCase {
  const char* name;
  uint16_t font, size;
};
const std::vector<FontCase> kFonts = {
    {"default 0", DefaultFont, 0}, {"default 1", DefaultFont, 1}, {"default 2", DefaultFont, 2},
    {"small 4", SmallFont, 4},     {"small 8", SmallFont, 8},
};

// The ink of a text written at (x, y) in the font and justification given.
PointSet Written(const FontCase& f, const std::string& text, int16_t x, int16_t y, uint16_t horiz,
                 uint16_t vert) {
  platform::ResetGraphicsKernel();
  SetTextStyle(f.font, HorizDir, f.size);
  SetTextJustify(horiz, vert);
  OutTextXY(x, y, text);
  return PixelsOf(White);
}

// Sizes 0 and 1 are the 8 x 8 cell; larger ones multiply it, up to size 10.
TEST_F(TextTest, DefaultFontMetrics) {
  struct Case {
    uint16_t size;
    std::string text;
    int width, height;
  };
  for (const Case& c :
       {Case{0, "", 0, 8}, Case{0, "A", 8, 8}, Case{0, "BEGIN", 40, 8},
        Case{0, "Jacks or Better  ", 136, 8}, Case{1, "BEGIN", 40, 8}, Case{2, "", 0, 16},
        Case{2, "Ab", 32, 16}, Case{3, "Ab", 48, 24}, Case{60000, "A", 80, 80}}) {
    SetTextStyle(DefaultFont, HorizDir, c.size);
    EXPECT_EQ(TextWidth(c.text), c.width) << c.size << " '" << c.text << "'";
    EXPECT_EQ(TextHeight(c.text), c.height) << c.size << " '" << c.text << "'";
  }
}

TEST_F(TextTest, SmallFontMetrics) {
  SetTextStyle(SmallFont, HorizDir, 4);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextHeight(""), 8);
  EXPECT_EQ(TextHeight("Agy"), 8);
  // Proportional: the width of a text is the sum of its characters'.
  const std::string text = " Get the best poker hand you can.";
  int sum = 0;
  for (const char c : text) sum += TextWidth(std::string(1, c));
  EXPECT_EQ(TextWidth(text), sum);
  EXPECT_LT(TextWidth("iii"), TextWidth("mmm"));
  // Size 8 doubles every distance; size 0 is the natural size 4.
  const int natural = TextWidth(text);
  SetTextStyle(SmallFont, HorizDir, 8);
  EXPECT_EQ(TextWidth(text), 2 * natural);
  EXPECT_EQ(TextHeight(text), 16);
  SetTextStyle(SmallFont, HorizDir, 0);
  EXPECT_EQ(TextWidth(text), natural);
}

// Every justification moves the same ink by the offsets of the text's box:
// horizontally 0, -width/2 or -width, vertically 0, -height/2 or -height.
TEST_F(TextTest, JustificationShiftsTheTextBox) {
  const std::string text = "HgW|q5";
  struct Just {
    uint16_t horiz, vert;
    int width_parts, height_parts;  // offset = -(parts * size) / 2
  };
  const std::vector<Just> justs = {
      {LeftText, TopText, 0, 0},    {CenterText, TopText, 1, 0},    {RightText, TopText, 2, 0},
      {LeftText, CenterText, 0, 1}, {CenterText, CenterText, 1, 1}, {RightText, CenterText, 2, 1},
      {LeftText, BottomText, 0, 2}, {RightText, BottomText, 2, 2},
  };
  for (const FontCase& f : kFonts) {
    SetTextStyle(f.font, HorizDir, f.size);
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    const PointSet reference = Written(f, text, 300, 150, LeftText, TopText);
    ASSERT_FALSE(reference.empty()) << f.name;
    // At left/top the ink lies inside the box that starts at the point.
    const Box box = BoundsOf(reference);
    EXPECT_GE(box.x1, 300) << f.name;
    EXPECT_LT(box.x2, 300 + w) << f.name;
    EXPECT_GE(box.y1, 150) << f.name;
    EXPECT_LT(box.y2, 150 + h) << f.name;
    for (const Just& j : justs) {
      const int dx = -(j.width_parts * w) / 2;
      const int dy = -(j.height_parts * h) / 2;
      EXPECT_EQ(Written(f, text, 300, 150, j.horiz, j.vert), Shifted(reference, dx, dy))
          << f.name << " horiz " << j.horiz << " vert " << j.vert;
    }
  }
}

TEST_F(TextTest, DefaultCellCentredVerticallyStartsFourRowsUp) {
  // With the vertical middle at y the 8 x 8 cell covers rows y-4 .. y+3.
  const FontCase f{"default 0", DefaultFont, 0};
  for (const char c : std::string("H_|gA")) {
    const PointSet top = Written(f, std::string(1, c), 100, 96, LeftText, TopText);
    const PointSet centred = Written(f, std::string(1, c), 100, 100, LeftText, CenterText);
    EXPECT_EQ(centred, top) << c;
  }
}

TEST_F(TextTest, TextHasNoBackground) {
  for (const FontCase& f : kFonts) {
    platform::ResetGraphicsKernel();
    SetFillStyle(SolidFill, LightBlue);
    Bar(0, 0, 639, 349);
    SetTextStyle(f.font, HorizDir, f.size);
    SetColor(Yellow);
    OutTextXY(20, 20, "Hold 1 - 5");
    EXPECT_GT(CountOf(Yellow), 0u) << f.name;
    EXPECT_EQ(CountOf(Yellow) + CountOf(LightBlue), 640u * 350u) << f.name;
  }
}

TEST_F(TextTest, LargerDefaultSizesScaleEveryPixel) {
  const FontCase one{"default 1", DefaultFont, 1};
  const PointSet small = Written(one, "Ag5", 10, 10, LeftText, TopText);
  for (const uint16_t size : {uint16_t{2}, uint16_t{3}}) {
    PointSet scaled;
    for (const auto& [x, y] : small) {
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx)
          scaled.emplace(10 + (x - 10) * size + dx, 10 + (y - 10) * size + dy);
      }
    }
    EXPECT_EQ(Written({"default", DefaultFont, size}, "Ag5", 10, 10, LeftText, TopText), scaled)
        << size;
  }
}

TEST_F(TextTest, TextClipsAtTheScreenEdges) {
  for (const FontCase& f : kFonts) {
    const PointSet whole = Written(f, "WAg", 300, 150, LeftText, TopText);
    for (const Pos& at : {Pos{-5, -3}, Pos{620, 345}, Pos{-32768, 100}, Pos{32700, 0}}) {
      PointSet visible;
      for (const auto& [x, y] : Shifted(whole, at.first - 300, at.second - 150)) {
        if (x >= 0 && x < 640 && y >= 0 && y < 350) visible.emplace(x, y);
      }
      EXPECT_EQ(Written(f, "WAg", at.first, at.second, LeftText, TopText), visible)
          << f.name << " at " << at.first << "," << at.second;
    }
  }
}

}  // namespace
}  // namespace dealwise::test
