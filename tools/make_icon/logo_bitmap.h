// Our logo mark as a small palette picture, drawn by the game's own DrawLogo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dealwise::icon {

// A row-major picture of palette indices 0..15; index 0 is the empty background.
struct IndexedBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The mark in the banner's colours (yellow lines, red body) at the given scale,
// cut to its own extent: 12 * scale + 1 by 16 * scale + 1 screen pixels.
// Resets the graphics kernel and draws on its surface.
IndexedBitmap DrawLogoBitmap(int16_t scale);

}  // namespace dealwise::icon
