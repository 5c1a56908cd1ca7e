// The hand evaluator: classifies the five cards in play into HandClass.
#pragma once

#include <cstdint>

#include "rules/one_based_array.h"

namespace dealwise {

// Working arrays of EvaluateHand, rewritten on every call: the suits in the
// order the cards were taken, the ranks sorted ascending, and the sorted
// ranks again for the ace-high straight test.
extern OneBasedArray<int16_t, 5> HandSuits;
extern OneBasedArray<int16_t, 5> HandRanks;
extern OneBasedArray<int16_t, 5> AceHighRanks;

// Takes the first five non-zero codes of DealOrder (leaving DealOrder as it
// was) and sets HandClass, 1 no win to 10 royal flush. Pairs of aces always
// qualify; the other qualifying pairs follow LowPairName. Fewer than five
// cards in DealOrder make no paying hand: HandClass 1.
void EvaluateHand();

// Sorts HandRanks ascending.
void SortRanks();

}  // namespace dealwise
