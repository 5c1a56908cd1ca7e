// Drawing the cards of one hand.
#pragma once

namespace dealwise {

// Reseeds the generator from the time of day and fills DealOrder[1..11] with
// eleven distinct codes from 1 to 52: 1..5 are dealt, 6..11 the reserve.
void ShuffleHand();

}  // namespace dealwise
