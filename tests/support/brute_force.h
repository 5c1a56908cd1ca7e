// Slow, direct counts for checking the analyzer: every draw is dealt out and
// classified one by one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/card.h"
#include "odds/hand_class.h"

namespace dealwise::test {

using ClassTally = std::array<int64_t, kClassCount>;  // by class - 1

// The final hands that contain every card of `held` and none of `avoided`, by class.
ClassTally CountFinalHands(const std::vector<Card>& held, const std::vector<Card>& avoided,
                           PairRule rule);

// For each hold (bit i = card i of the deal held): its draws, by class of the final hand.
std::array<ClassTally, 32> CountDrawsOfEveryHold(const FiveCards& deal, PairRule rule);

FiveCards Hand(const char* text);  // "AH KH QH JH 9S"; fails the test on a bad text

}  // namespace dealwise::test
