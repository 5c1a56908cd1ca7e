#include "court_figures.h"

#include "art_rows.h"
#include "card_geometry.h"
#include "card_outline.h"
#include "court_art.h"
#include "platform/graph/graph.h"
#include "suit_symbols.h"

namespace dealwise::deck {

namespace {

// The frame's black line; the figure fills its inside above the middle row.
constexpr int kFrameLeft = 14, kFrameTop = 4;
constexpr int kFrameRight = kCardLast - kFrameLeft, kFrameBottom = kCardLast - kFrameTop;
constexpr int kArtLeft = kFrameLeft + 1, kArtTop = kFrameTop + 1;
constexpr int kMiddleRow = kCardSize / 2;
static_assert(kFrameRight - kArtLeft == 2 * kCourtHalfColumns - 1);
static_assert(kMiddleRow - kArtTop == kCourtArtRows);
// The suit's pip in the upper-left corner of the frame, clear of the figure.
constexpr int kPipX = kArtLeft + 7, kPipY = kArtTop + 5;

// The lower half of the frame's inside becomes the upper half turned about the
// card's centre.
void TurnUpperHalfDown() {
  for (int y = kArtTop; y < kMiddleRow; ++y) {
    for (int x = kArtLeft; x < kFrameRight; ++x) {
      PutPixel(ScreenX(kCardLast - x), ScreenY(kCardLast - y), GetPixel(ScreenX(x), ScreenY(y)));
    }
  }
}

}  // namespace

void DrawCourtFigure(CardFace face) {
  const CourtArt art = CourtArtOf(face.rank);
  DrawRectangleEdge(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, Black);
  const std::vector<std::string> rows = MirroredRows(art.left_halves);
  PaintArt(kArtLeft, kArtTop, RowViews(rows));
  for (const HeldObject& object : art.held) {
    PaintArt(kArtLeft + object.x, kArtTop + object.y, object.rows);
  }
  PaintPip(kPipX, kPipY, face.suit, Turn::Upright);
  TurnUpperHalfDown();
  SetColor(Black);
  Line(ScreenX(kArtLeft), ScreenY(kMiddleRow), ScreenX(kFrameRight - 1), ScreenY(kMiddleRow));
}

}  // namespace dealwise::deck
