// The suit symbols in the three sizes a card uses: the small one of the corner
// index, the pip of the number cards and the large one of the ace.
#pragma once

#include <cstdint>

#include "art_rows.h"
#include "card_identity.h"

namespace dealwise::deck {

// Under the rank in the corners; 7 pixels wide.
ArtRows CornerSuit(Suit suit);

// The pips of the number cards and of the court frames; 13 pixels wide.
ArtRows Pip(Suit suit);

// Paints the pip centred on (cx, cy), upright or upside down; an odd-sized
// pip is centred exactly, an even-sized one with its extra row below.
void PaintPip(int cx, int cy, Suit suit, Turn turn);

// Paints a suit symbol of any size, centred on (cx, cy) and half_width pixels
// to either side, its height following from the shape and the tall pixels.
void PaintLargeSuit(int cx, int cy, int half_width, Suit suit, uint16_t colour);

// Whether the point (u, v) lies in the suit's shape, in units where the shape
// spans -1..1 across and about -1..1 down (v grows downward), as a viewer sees
// it rather than in pixels.
bool InsideSuitShape(Suit suit, double u, double v);

}  // namespace dealwise::deck
