// The rank letters and numbers of the corner index, 7 pixels tall, with
// vertical strokes two pixels wide so that they hold up on tall pixels.
#pragma once

#include "art_rows.h"

namespace dealwise::deck {

// rank 1 (A) to 13 (K).
ArtRows RankGlyph(int rank);

}  // namespace dealwise::deck
