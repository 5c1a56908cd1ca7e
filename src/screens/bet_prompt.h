// The bet prompt and its command keys.
#pragma once

#include <cstdint>
#include <string>

#include "rules/bounded_string.h"
#include "rules/one_based_array.h"

namespace dealwise {

extern OneBasedArray<BoundedString<3>, 5> CommandLetters;  // "Q", "H", "P", "S", "J" or "T"

// Shows the bet panel and the help box and waits: a digit 1 to 5 places and
// charges the bet, Q or Esc asks to quit (CommandKey "Q"); H, P, S, J and T
// are carried out while the prompt goes on waiting.
void BetPrompt();
void DrawBetKeys(int16_t mode);  // 2: also the help box
void ToggleSound();
// T in LastKey gives Tens or Better, any other key Jacks or Better.
void SwitchLowPair();

// Shared by the prompt's own files.

// The commands H, J, P, S and T (upper case). J while Jacks or Better is set
// and T while Tens or Better is set change nothing and beep.
void CarryOutCommand(uint8_t key);
// The letter that switches to the other low pair: J while Tens, else T.
char LowPairSwitchLetter();
// The help box line that offers that switch.
std::string LowPairSwitchLine();
// The end of the help box's sound line: "On]" or "Off]".
std::string SoundStateText();

}  // namespace dealwise
