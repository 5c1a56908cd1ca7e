// A bevelled panel: two slanted border strips around a flat face.
#include "platform/graph/graph.h"
#include "toolkit/panels.h"

namespace dealwise {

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

}  // namespace dealwise
