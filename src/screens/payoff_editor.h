// The payoff multiple editor, opened from the bet prompt.
#pragma once

#include <cstdint>

namespace dealwise {

// Lets the player pick a hand by its number 1 to 9 and key in a new multiple
// of up to four digits, as often as wanted, until Esc. Every confirmed entry
// sets BetUnits to 1. Returns at once when its window cannot be opened.
void EditMultiples();

// The editor's wait on the mouse, while a mouse is present: runs until a key
// is waiting or a click on the Esc or ENTER key cap. Returns the key such a
// click stands for (27 or 13) with MouseCommand true, otherwise 0.
uint8_t PollEditorMouse();

}  // namespace dealwise
