// What the bet prompt's own files share: bet_prompt.cpp waits for the bet,
// bet_keys.cpp draws the key caps and the help box, bet_commands.cpp carries
// out the command keys. Nothing outside the prompt includes this.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// bet_keys.cpp
void DrawBetKeys(int16_t mode);  // 2: also the help box
// The letter that switches to the other low pair: J while Tens, else T.
char LowPairSwitchLetter();
// The help box line that offers that switch.
std::string LowPairSwitchLine();
// The end of the help box's sound line: "On]" or "Off]".
std::string SoundStateText();

// bet_commands.cpp
// The commands H, J, P, S and T (upper case). J while Jacks or Better is set
// and T while Tens or Better is set change nothing and beep.
void CarryOutCommand(uint8_t key);
void ToggleSound();
// T in LastKey gives Tens or Better, any other key Jacks or Better.
void SwitchLowPair();

}  // namespace dealwise
