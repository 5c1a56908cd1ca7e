#include "card_identity.h"

#include "platform/graph/graph.h"
#include "rules/card_codes.h"

namespace dealwise::deck {

CardFace FaceOf(int16_t code) {
  int16_t suit_number = 0;
  int16_t rank = 0;
  DecodeCard(code, suit_number, rank);
  // The game numbers its suits 3 to 6; the pictures give them hearts, diamonds,
  // clubs and spades in that order.
  return {static_cast<Suit>(suit_number - 3), rank};
}

uint16_t InkOf(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds ? Red : Black; }

}  // namespace dealwise::deck
