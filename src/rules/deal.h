// Showing the cards on the table: the backs, the deal and the draw.
#pragma once

#include <cstdint>

namespace dealwise {

// Top-left corners of the five card places, left to right.
inline constexpr int16_t CardPlaceX(int16_t place) {
  return static_cast<int16_t>(58 + 110 * (place - 1));
}
inline constexpr int16_t kCardPlaceY = 145;

// Turns the five places face down, left to right.
void PaintBacks();
// Shows DealOrder[1..5] at the places 1..5, one after another.
void DealHand();
// Turns every card not held face down, then deals the reserve DealOrder[6..]
// in order to those places, leaving 0 in the DealOrder entries they replace.
void DrawReplacements();

}  // namespace dealwise
