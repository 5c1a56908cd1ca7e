#include "card_outline.h"

#include <array>

#include "card_geometry.h"
#include "platform/graph/graph.h"

namespace dealwise::deck {

namespace {

struct Point {
  int x, y;
};

// The edge, clockwise from the top-left; the corners round off over two
// columns and one row, which looks like a small even curve on tall pixels.
constexpr std::array<Point, 17> kEdge = {{
    {3, 0},
    {kCardLast - 3, 0},
    {kCardLast - 2, 1},
    {kCardLast - 1, 1},  // top, top-right
    {kCardLast, 2},
    {kCardLast, kCardLast - 2},  // right
    {kCardLast - 1, kCardLast - 1},
    {kCardLast - 2, kCardLast - 1},  // bottom-right
    {kCardLast - 3, kCardLast},
    {3, kCardLast},  // bottom
    {2, kCardLast - 1},
    {1, kCardLast - 1},  // bottom-left
    {0, kCardLast - 2},
    {0, 2},  // left
    {1, 1},
    {2, 1},
    {3, 0},  // top-left
}};

}  // namespace

void DrawCardBlank(uint16_t face_colour) {
  SetFillStyle(SolidFill, kCornerOutsideColour);
  Bar(ScreenX(0), ScreenY(0), ScreenX(kCardLast), ScreenY(kCardLast));
  SetColor(Black);
  SetLineStyle(SolidLn, 0, NormWidth);
  MoveTo(ScreenX(kEdge[0].x), ScreenY(kEdge[0].y));
  for (const Point& p : kEdge) LineTo(ScreenX(p.x), ScreenY(p.y));
  SetFillStyle(SolidFill, face_colour);
  FloodFill(ScreenX(kCardSize / 2), ScreenY(kCardSize / 2), Black);
}

void DrawRectangleEdge(int x1, int y1, int x2, int y2, uint16_t colour) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, NormWidth);
  MoveTo(ScreenX(x1), ScreenY(y1));
  LineTo(ScreenX(x2), ScreenY(y1));
  LineTo(ScreenX(x2), ScreenY(y2));
  LineTo(ScreenX(x1), ScreenY(y2));
  LineTo(ScreenX(x1), ScreenY(y1));
}

}  // namespace dealwise::deck
