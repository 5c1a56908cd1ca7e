// Painting and reading the kernel's surface in the mouse tests.
#pragma once

#include <cstdint>

#include "platform/graph/graph.h"
#include "support/screen_probe.h"

namespace dealwise::mouse_test {

// A colour neither pointer shape uses.
inline constexpr uint8_t kBackground = Magenta;

using test::Pixel;

inline void FillScreen(uint16_t colour) {
  SetFillStyle(SolidFill, colour);
  Bar(0, 0, GetMaxX(), GetMaxY());
}

// Every pixel differs from its neighbours, so a misplaced restore shows.
inline void PaintPattern() {
  for (int16_t y = 0; y <= GetMaxY(); ++y) {
    for (int16_t x = 0; x <= GetMaxX(); ++x)
      PutPixel(x, y, static_cast<uint16_t>((x + 3 * y) % 16));
  }
}

}  // namespace dealwise::mouse_test
