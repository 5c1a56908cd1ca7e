// What the kernel's operations share: the drawing state and the pixel writers
// every primitive goes through, so that clipping lives in one place.
#pragma once

#include <algorithm>
#include <array>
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

// The colour the current fill gives the screen pixel (x, y); the pattern is
// aligned to screen coordinates, not to the shape being filled.
inline uint8_t FillColourAt(int x, int y) {
  const KernelState& k = Kernel();
  const bool set = (k.fill_bits[y & 7] & (0x80 >> (x & 7))) != 0;
  return set ? k.fill_colour : 0;
}

// The pixels of screen row y (0 <= y < kScreenHeight), for the primitives
// that clip a whole run of a row at once instead of every pixel.
inline uint8_t* ScreenRow(int y) { return MutableScreen().pixels.data() + y * kScreenWidth; }

// Paints pixels left..right of screen row y, all on the screen, as Plot with
// FillColourAt would. The pattern repeats every eight pixels, so the run's
// first eight colours give all of it, and a run of one colour is one fill.
inline void FillRun(int y, int left, int right) {
  if (right < left) return;
  std::array<uint8_t, 8> colours{};
  for (int x = left; x < left + 8; ++x)
    colours[x & 7] = static_cast<uint8_t>(FillColourAt(x, y) & 15);
  uint8_t* row = ScreenRow(y);
  if (std::all_of(colours.begin(), colours.end(), [&](uint8_t c) { return c == colours[0]; })) {
    std::memset(row + left, colours[0], static_cast<size_t>(right - left + 1));
    return;
  }
  for (int x = left; x <= right; ++x) row[x] = colours[x & 7];
}

// A 1-pixel Bresenham line, both ends included, clipped, without touching the
// current position. A line and its reverse cover the same pixels.
void DrawLinePixels(int x1, int y1, int x2, int y2, uint8_t colour);

}  // namespace dealwise::platform
