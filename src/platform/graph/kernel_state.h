// What the kernel's operations share: the drawing state and the pixel writers
// every primitive goes through, so that clipping lives in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/graph/graph.h"

namespace dealwise::platform {

struct KernelState {
  uint8_t colour = White;
  uint16_t line_style = SolidLn;
  uint16_t line_pattern = 0;
  uint16_t line_thickness = NormWidth;
  int current_x = 0;
  int current_y = 0;
  uint16_t fill_style = SolidFill;
  uint8_t fill_colour = White;
  // The 8 x 8 pattern the current fill draws with: set bits in fill_colour,
  // clear bits in colour 0. Solid is all ones, empty all zeros.
  FillPatternType fill_bits{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  FillPatternType user_pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  TextSettingsType text{DefaultFont, HorizDir, 1, LeftText, TopText};
};

KernelState& Kernel();
ScreenBuffer& MutableScreen();

// Every operation that may change pixels calls this once.
inline void MarkChanged() { ++MutableScreen().generation; }

inline bool OnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Writes one pixel; points off the screen are ignored.
inline void Plot(int x, int y, uint8_t colour) {
  if (OnScreen(x, y)) MutableScreen().pixels[y * kScreenWidth + x] = colour & 15;
}

// The colour a fill pattern's row gives pixel x: the row's bits, the leftmost
// pixel of each eight in bit 7, take the fill colour where set and colour 0
// where clear. The pattern is aligned to screen coordinates, not to the shape
// being filled.
inline uint8_t PatternColourAt(uint8_t row_bits, int x, uint8_t fill_colour) {
  return (row_bits & (0x80 >> (x & 7))) != 0 ? fill_colour : 0;
}

// The colour the current fill gives the screen pixel (x, y).
inline uint8_t FillColourAt(int x, int y) {
  const KernelState& k = Kernel();
  return PatternColourAt(k.fill_bits[y & 7], x, k.fill_colour);
}

// The pixels of screen row y (0 <= y < kScreenHeight), for the primitives
// that clip a whole run of a row at once instead of every pixel.
inline uint8_t* ScreenRow(int y) { return MutableScreen().pixels.data() + y * kScreenWidth; }

// Paints pixels left..right of screen row y, all on the screen, as Plot with
// FillColourAt would. The pattern's row is looked up once; a row it fills
// alike (solid, or empty) is one colour from end to end.
inline void FillRun(int y, int left, int right) {
  const KernelState& k = Kernel();
  const uint8_t bits = k.fill_bits[y & 7];
  const auto set = static_cast<uint8_t>(k.fill_colour & 15);
  uint8_t* row = ScreenRow(y);
  if (bits == 0xFF || bits == 0) {
    std::memset(row + left, bits != 0 ? set : 0, static_cast<size_t>(right - left + 1));
    return;
  }
  for (int x = left; x <= right; ++x) row[x] = PatternColourAt(bits, x, set);
}

// A 1-pixel Bresenham line, both ends included, clipped, without touching the
// current position. A line and its reverse cover the same pixels.
void DrawLinePixels(int x1, int y1, int x2, int y2, uint8_t colour);

}  // namespace dealwise::platform
