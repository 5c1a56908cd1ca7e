/*
 * Composes a face in layers: the white blank, then pips or a court figure, then the corner
 * indexes, which win wherever they overlap the middle.
 */
#include "card_face.h"

#include "art_rows.h"
#include "card_outline.h"
#include "court_figures.h"
#include "pip_layouts.h"
#include "platform/graph/graph.h"
#include "rank_glyphs.h"
#include "suit_symbols.h"

namespace dealwise::deck {

namespace {

// The index column in the top-left corner; the bottom-right one is its half turn.
constexpr int kIndexLeft = 3, kIndexWidth = 10;
constexpr int kRankTop = 3, kSuitTop = 11;

// A glyph 7 wide starts at 3 + (10 - 7) / 2 = 4; the odd spare pixel falls on its right.
int Centred(ArtRows rows) { return kIndexLeft + (kIndexWidth - ArtBox(0, 0, rows).width) / 2; }

void PaintCornerIndexes(CardFace face) {
  const uint16_t ink = InkOf(face.suit);
  const ArtRows rank = RankGlyph(face.rank);
  const ArtRows suit = CornerSuit(face.suit);
  PaintMaskBothWays(Centred(rank), kRankTop, rank, ink);
  PaintMaskBothWays(Centred(suit), kSuitTop, suit, ink);
}

}  // namespace

void DrawCardFace(CardFace face) {
  DrawCardBlank(White);
  if (face.rank <= 10) {
    PaintPips(face);
  } else {
    DrawCourtFigure(face);
  }
  PaintCornerIndexes(face);
}

}  // namespace dealwise::deck
