// The display names of the hand classes, as the result box and the payoff
// box show them.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// Name of class k (1 to 10); the pair class follows the current LowPairName.
// Any other k has no name and gives the empty text.
std::string HandName(int16_t k);

}  // namespace dealwise
