// How a card code splits into a suit number and a rank number.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace dealwise {

// Codes 1..13, 14..26, 27..39 and 40..52 are the suits 3, 4, 5 and 6; the rank
// runs 1 (ace) to 13 (king) within each suit. A code outside 1..52 is not a
// card face and throws std::out_of_range.
void DecodeCard(CardCode code, int16_t& suit, int16_t& rank);

}  // namespace dealwise
