// The middle of the ace and the number cards: one large symbol on the ace, the
// usual columns and rows of pips on the two to the ten.
#pragma once

#include "card_identity.h"

namespace dealwise::deck {

// face.rank is 1 to 10.
void PaintPips(CardFace face);

}  // namespace dealwise::deck
