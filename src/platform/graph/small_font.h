// The stroked Small font: each glyph is a few polylines on a small grid,
// drawn with the line primitive. At size 4 one grid unit is one pixel; other
// sizes scale the grid by size / 4.
#pragma once

#include <cstdint>
#include <vector>

namespace dealwise::platform {

inline constexpr int kSmallFontBaseSize = 4;
// Grid rows: capitals and ascenders 0..5 (row 5 is the baseline), the
// x-height starts at row 2, descenders reach row 7.
inline constexpr int kSmallFontHeight = 8;

struct StrokePoint {
  int x, y;
};

struct SmallGlyph {
  int advance = 0;  // grid units to the next glyph, the gap included
  std::vector<std::vector<StrokePoint>> strokes;
};

// Codes outside 32..126 have no strokes and the advance of a blank.
const SmallGlyph& SmallFontGlyph(uint8_t code);

}  // namespace dealwise::platform
