// The jack, queen and king: a framed figure of our own, its upper half drawn
// and its lower half the same turned upside down, as on real court cards.
#pragma once

#include "card_identity.h"

namespace dealwise::deck {

// face.rank is 11, 12 or 13.
void DrawCourtFigure(CardFace face);

}  // namespace dealwise::deck
