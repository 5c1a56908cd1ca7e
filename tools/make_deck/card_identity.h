// Which suit and rank a card code shows, and the ink its suit is printed in.
#pragma once

#include <cstdint>

namespace dealwise::deck {

// The suits in the order of their card codes: 1..13, 14..26, 27..39, 40..52.
enum class Suit { Hearts, Diamonds, Clubs, Spades };

struct CardFace {
  Suit suit;
  int rank;  // 1 ace, 2..10, 11 jack, 12 queen, 13 king
};

// code is 1..52 (0 is the back and has no face).
CardFace FaceOf(int16_t code);

// Red for hearts and diamonds, black for clubs and spades.
uint16_t InkOf(Suit suit);

}  // namespace dealwise::deck
