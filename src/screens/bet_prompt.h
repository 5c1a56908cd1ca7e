// The bet prompt that begins every round, with its command keys.
#pragma once

#include "rules/bounded_string.h"
#include "rules/one_based_array.h"

namespace dealwise {

extern OneBasedArray<BoundedString<3>, 5> CommandLetters;  // "Q", "H", "P", "S", "J" or "T"

// Shows the bet panel and the help box and waits: a digit 1 to 5 places and
// charges the bet, Q or Esc asks to quit (CommandKey "Q"); H, P, S, J and T
// are carried out while the prompt goes on waiting.
void BetPrompt();

}  // namespace dealwise
