// A whole card face: the blank card, the corner indexes and the middle.
#pragma once

#include "card_identity.h"

namespace dealwise::deck {

void DrawCardFace(CardFace face);

}  // namespace dealwise::deck
