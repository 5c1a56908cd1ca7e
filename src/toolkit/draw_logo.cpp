// The signature mark: a cut-cornered block with three triangular openings.
#include <initializer_list>

#include "platform/graph/graph.h"
#include "toolkit/panels.h"

namespace dealwise {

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

}  // namespace dealwise
