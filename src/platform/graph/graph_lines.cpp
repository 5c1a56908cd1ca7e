// Lines: LineTo and Line, and the Bresenham stepper the stroked font shares.
#include <cstdlib>
#include <utility>

#include "platform/graph/graph.h"
#include "platform/graph/kernel_state.h"

namespace dealwise::platform {

void DrawLinePixels(int x1, int y1, int x2, int y2, uint8_t colour) {
  int dx = std::abs(x2 - x1);
  int dy = std::abs(y2 - y1);
  // Always step from the same end, so that drawing a segment backwards (as
  // the panel outlines do) lights exactly the pixels of drawing it forwards.
  if ((dx >= dy && x1 > x2) || (dx < dy && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  int x = x1;
  int y = y1;
  for (;;) {
    Plot(x, y, colour);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace dealwise::platform

namespace dealwise {

void LineTo(int16_t x, int16_t y) {
  platform::KernelState& k = platform::Kernel();
  platform::DrawLinePixels(k.current_x, k.current_y, x, y, k.colour);
  k.current_x = x;
  k.current_y = y;
  platform::MarkChanged();
}

// Unlike LineTo, Line leaves the current position where it was.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  platform::DrawLinePixels(x1, y1, x2, y2, platform::Kernel().colour);
  platform::MarkChanged();
}

}  // namespace dealwise
