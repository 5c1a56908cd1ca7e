// The bet prompt and its command keys.
#pragma once

#include <cstdint>

#include "rules/bounded_string.h"
#include "rules/one_based_array.h"

namespace dealwise {

extern OneBasedArray<BoundedString<3>, 5> CommandLetters;  // "Q", "H", "P", "S", "J" or "T"

void BetPrompt();
void DrawBetKeys(int16_t mode);  // 2: also the help box
void ToggleSound();
void SwitchLowPair();

}  // namespace dealwise
