#include "pip_layouts.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "card_geometry.h"
#include "suit_symbols.h"

namespace dealwise::deck {

namespace {

struct Spot {
  int x, y;
};

// Columns and rows of the pips. The columns keep clear of the corner indexes;
// the four rows of the nine and ten are evenly spaced, and the centre row is
// the card's middle.
constexpr int kLeft = 23, kMiddle = 40, kRight = kCardLast - kLeft;
constexpr int kTop = 12, kUpperThird = 31, kCentre = 40;
constexpr int kUpperSixth = 21;    // the ten's middle pair
constexpr int kUpperQuarter = 26;  // the seven's and eight's middle pips

// Each layout lists the pips of the upper half, each of which has a partner
// turned upside down in the lower half, and the pips that stand alone upright
// (on the middle row, or the seven's odd one).
struct Layout {
  std::vector<Spot> paired;
  std::vector<Spot> single;
};

const Layout& LayoutOf(int rank) {
  static const std::array<Layout, 9> kLayouts = {{
      {{{kMiddle, kTop}}, {}},                                                   // 2
      {{{kMiddle, kTop}}, {{kMiddle, kCentre}}},                                 // 3
      {{{kLeft, kTop}, {kRight, kTop}}, {}},                                     // 4
      {{{kLeft, kTop}, {kRight, kTop}}, {{kMiddle, kCentre}}},                   // 5
      {{{kLeft, kTop}, {kRight, kTop}}, {{kLeft, kCentre}, {kRight, kCentre}}},  // 6
      {{{kLeft, kTop}, {kRight, kTop}},
       {{kLeft, kCentre}, {kRight, kCentre}, {kMiddle, kUpperQuarter}}},  // 7
      {{{kLeft, kTop}, {kRight, kTop}, {kMiddle, kUpperQuarter}},
       {{kLeft, kCentre}, {kRight, kCentre}}},  // 8
      {{{kLeft, kTop}, {kRight, kTop}, {kLeft, kUpperThird}, {kRight, kUpperThird}},
       {{kMiddle, kCentre}}},  // 9
      {{{kLeft, kTop},
        {kRight, kTop},
        {kLeft, kUpperThird},
        {kRight, kUpperThird},
        {kMiddle, kUpperSixth}},
       {}},  // 10
  }};
  return kLayouts[rank - 2];
}

// Half the width of the ace's symbol; the spade, by custom, is the largest.
int AceHalfWidth(Suit suit) { return suit == Suit::Spades ? 21 : 18; }

}  // namespace

void PaintPips(CardFace face) {
  if (face.rank < 1 || face.rank > 10) {
    throw std::out_of_range("no pip layout for rank " + std::to_string(face.rank));
  }
  if (face.rank == 1) {
    PaintLargeSuit(kCardSize / 2, kCardSize / 2, AceHalfWidth(face.suit), face.suit,
                   InkOf(face.suit));
    return;
  }
  const Layout& layout = LayoutOf(face.rank);
  for (Spot s : layout.paired) {
    PaintPip(s.x, s.y, face.suit, Turn::Upright);
    PaintPip(kCardLast - s.x, kCardLast - s.y, face.suit, Turn::UpsideDown);
  }
  for (Spot s : layout.single) PaintPip(s.x, s.y, face.suit, Turn::Upright);
}

}  // namespace dealwise::deck
