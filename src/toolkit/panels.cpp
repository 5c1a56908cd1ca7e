// Bevelled panels, key caps, the logo mark and the signature banner.
#include "toolkit/panels.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/graph/graph.h"

namespace dealwise {

// A bevelled panel: two slanted border strips around a flat face.
namespace {

// Gray panels get a checkered lower bevel, which reads as a softer shadow.
constexpr FillPatternType kDitherPattern = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Screen coordinates are 16-bit; sums wrap as they did on the original.
int16_t At(int value) { return static_cast<int16_t>(value); }

}  // namespace

void DrawPanel(int16_t x, int16_t y, int16_t width, int16_t height, int16_t bevel,
               int16_t top_left_colour, int16_t bottom_right_colour, int16_t face_colour) {
  const int right = x + width;
  const int bottom = y + height;
  const auto tl = static_cast<uint16_t>(top_left_colour);
  const auto br = static_cast<uint16_t>(bottom_right_colour);

  // Top and left bevel: outline, then fill inside it.
  SetColor(top_left_colour);
  MoveTo(x, y);
  LineTo(At(right), y);
  LineTo(At(right - bevel), At(y + bevel));
  LineTo(At(x + bevel), At(y + bevel));
  LineTo(At(x + bevel), At(bottom - bevel));
  LineTo(x, At(bottom));
  LineTo(x, y);
  SetFillStyle(SolidFill, tl);
  FloodFill(At(x + 1), At(y + 1), tl);

  // Bottom and right bevel; its diagonals overdraw the ends of the first outline.
  SetColor(bottom_right_colour);
  MoveTo(At(right), y);
  LineTo(At(right), At(bottom));
  LineTo(x, At(bottom));
  LineTo(At(x + bevel), At(bottom - bevel));
  LineTo(At(right - bevel), At(bottom - bevel));
  LineTo(At(right - bevel), At(y + bevel));
  LineTo(At(right), y);
  SetFillStyle(SolidFill, br);
  if (top_left_colour == LightGray && bottom_right_colour == DarkGray) {
    SetFillPattern(kDitherPattern, br);
  } else {
    SetFillStyle(SolidFill, br);
  }
  FloodFill(At(right - 1), At(y + 3), br);

  SetFillStyle(SolidFill, static_cast<uint16_t>(face_colour));
  Bar(At(x + bevel), At(y + bevel), At(right - bevel), At(bottom - bevel));

  SetFillStyle(SolidFill, White);
  SetColor(White);
}

// A key cap: a panel just large enough for its caption, the caption centred.
namespace {

constexpr std::size_t kMaxKeyCapCaption = 80;

// The caller's text settings, put back before returning. Key caps never draw
// key caps, so one record is enough.
TextSettingsType SavedTextSettings{};

}  // namespace

void DrawKeyCap(int16_t x, int16_t y, int16_t bevel, int16_t top_left_colour,
                int16_t bottom_right_colour, int16_t face_colour, int16_t text_colour,
                const std::string& caption) {
  const std::string text = caption.substr(0, kMaxKeyCapCaption);
  GetTextSettings(SavedTextSettings);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetTextJustify(CenterText, CenterText);

  const int text_w = TextWidth(text);
  const int text_h = TextHeight(text);
  DrawPanel(x, y, static_cast<int16_t>(text_w + 2 * bevel + 7),
            static_cast<int16_t>(text_h + 2 * bevel + 4), bevel, top_left_colour,
            bottom_right_colour, face_colour);

  // Half a pixel left of and below the panel's true centre, in 32 bits.
  const int32_t text_x = (2 * int32_t{x} + text_w + 2 * int32_t{bevel} + 6) / 2;
  const int32_t text_y = (2 * int32_t{y} + text_h + 2 * int32_t{bevel} + 4) / 2 + 1;
  SetColor(text_colour);
  OutTextXY(static_cast<int16_t>(text_x), static_cast<int16_t>(text_y), text);

  SetTextStyle(SavedTextSettings.Font, SavedTextSettings.Direction, SavedTextSettings.CharSize);
  SetTextJustify(SavedTextSettings.Horiz, SavedTextSettings.Vert);
}

// The signature mark: a cut-cornered block with three triangular openings.
namespace {

struct Unit {
  int a, b;
};

}  // namespace

void DrawLogo(int16_t x, int16_t y, int16_t scale, int16_t line_colour, int16_t fill_colour) {
  const auto px = [&](Unit p) { return static_cast<int16_t>(x + p.a * scale); };
  const auto py = [&](Unit p) { return static_cast<int16_t>(y + p.b * scale); };
  const auto path = [&](std::initializer_list<Unit> points) {
    auto it = points.begin();
    MoveTo(px(*it), py(*it));
    for (++it; it != points.end(); ++it) LineTo(px(*it), py(*it));
  };

  SetColor(line_colour);
  SetLineStyle(SolidLn, 0, NormWidth);
  path({{0, 0}, {0, 16}, {8, 16}, {12, 12}, {12, 4}, {8, 0}, {0, 0}});
  path({{3, 3}, {3, 7}, {7, 3}, {3, 3}});
  path({{3, 9}, {3, 13}, {7, 13}, {3, 9}});
  path({{6, 8}, {9, 11}, {9, 5}, {6, 8}});

  // The seed is a fixed pixel offset, not scaled: it lands in the body, clear
  // of the triangles, at every scale from 1 up.
  SetFillStyle(SolidFill, static_cast<uint16_t>(fill_colour));
  FloodFill(static_cast<int16_t>(x + 5), static_cast<int16_t>(y + 8),
            static_cast<uint16_t>(line_colour));
}

// The signature banner: a black sunken panel with the mark, our name and a caption.
namespace {

constexpr std::size_t kMaxBannerCaption = 20;
// At most 20 characters, so it fits the panel like the caption does.
constexpr const char* kSignatureLine = "Dealwise Software";

}  // namespace

void DrawBanner(int16_t x, int16_t y, const std::string& caption) {
  const std::string text = caption.substr(0, kMaxBannerCaption);
  DrawPanel(x, y, 190, 30, 5, DarkGray, White, Black);
  DrawLogo(static_cast<int16_t>(x + 8), static_cast<int16_t>(y + 7), 1, Yellow, Red);
  SetTextJustify(LeftText, CenterText);
  SetTextStyle(DefaultFont, HorizDir, 0);
  // Still in the logo's yellow.
  OutTextXY(static_cast<int16_t>(x + 24), static_cast<int16_t>(y + 20), kSignatureLine);
  SetColor(White);
  OutTextXY(static_cast<int16_t>(x + 24), static_cast<int16_t>(y + 11), text);
}

}  // namespace dealwise
