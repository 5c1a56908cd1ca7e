#include "card_back.h"

#include <array>

#include "art_rows.h"
#include "card_geometry.h"
#include "card_outline.h"
#include "platform/graph/graph.h"
#include "suit_symbols.h"

namespace dealwise::deck {

namespace {

// The patterned field inside the white margin; symmetric about the centre.
constexpr int kFieldLeft = 4, kFieldTop = 3;
constexpr int kFieldRight = kCardLast - kFieldLeft, kFieldBottom = kCardLast - kFieldTop;

// One tile of the pattern: a harlequin of light and dark blue diamonds with
// a white point where four meet. 8 x 6 pixels, so that the diamonds look
// square on tall pixels.
constexpr std::array<std::string_view, 6> kLatticeTile = {
    "wBBBBBBB", "bbBBBBBb", "bbbBBBbb", "bbbbwbbb", "bbbBBBbb", "bbBBBBBb",
};
// The tile is laid so that one of its white points falls on the card's centre.
constexpr int kTileOriginX = kCardSize / 2 % 8, kTileOriginY = kCardSize / 2 % 6;

// The medallion: an oval of white ringed in yellow and red, holding the four
// suits.
constexpr int kMedallionHalfWidth = 20;

void PaintLattice() {
  for (int y = kFieldTop; y <= kFieldBottom; ++y) {
    const std::string_view row = kLatticeTile[(y - kTileOriginY + 60) % 6];
    for (int x = kFieldLeft; x <= kFieldRight; ++x) {
      PutPixel(ScreenX(x), ScreenY(y), ArtColour(row[(x - kTileOriginX + 80) % 8]));
    }
  }
}

// An oval ring of the given colour, as a viewer sees it round-ish on tall pixels.
void PaintOval(int half_width, uint16_t colour) {
  const double a = half_width;
  const double b = half_width / kPixelAspect * 0.9;
  const int c = kCardSize / 2;
  for (int dy = -half_width; dy <= half_width; ++dy) {
    for (int dx = -half_width; dx <= half_width; ++dx) {
      if ((dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1.0) {
        PutPixel(ScreenX(c + dx), ScreenY(c + dy), colour);
      }
    }
  }
}

void PaintMedallion() {
  PaintOval(kMedallionHalfWidth, Yellow);
  PaintOval(kMedallionHalfWidth - 2, Red);
  PaintOval(kMedallionHalfWidth - 4, White);
  const int c = kCardSize / 2;
  // Hearts above, spades below, diamonds left and clubs right.
  const std::array<std::pair<Suit, std::array<int, 2>>, 4> kPlaces = {{
      {Suit::Hearts, {c, c - 6}},
      {Suit::Spades, {c, c + 6}},
      {Suit::Diamonds, {c - 9, c}},
      {Suit::Clubs, {c + 9, c}},
  }};
  for (const auto& [suit, at] : kPlaces) {
    const ArtRows rows = CornerSuit(suit);
    const Box box = ArtBox(0, 0, rows);
    PaintMask(at[0] - box.width / 2, at[1] - box.height / 2, rows, InkOf(suit));
  }
}

}  // namespace

void DrawCardBack() {
  DrawCardBlank(White);
  PaintLattice();
  DrawRectangleEdge(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, Blue);
  PaintMedallion();
}

}  // namespace dealwise::deck
