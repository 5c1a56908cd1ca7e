/*
 * Splits card codes by division, rejecting other numbers before writing either output.
 */
#include "rules/card_codes.h"

#include <stdexcept>
#include <string>

namespace dealwise {

void DecodeCard(CardCode code, int16_t& suit, int16_t& rank) {
  if (code < 1 || code > 52) {
    throw std::out_of_range("DecodeCard: " + std::to_string(code) + " is not a card face");
  }
  // Code 26 gives 25 / 13 = 1: suit 4, rank 13.
  const int16_t suit_index = static_cast<int16_t>((code - 1) / 13);
  suit = static_cast<int16_t>(3 + suit_index);
  rank = static_cast<int16_t>(code - 13 * suit_index);
}

}  // namespace dealwise
