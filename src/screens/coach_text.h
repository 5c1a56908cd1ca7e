// What the coach's windows share: their place, their title and value column,
// card names as the 8 x 8 font shows them, and amounts with four decimals.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace dealwise {

// The rank (A, 2..10, J, Q, K) and the suit's own character (3..6 in the
// default font: heart, diamond, club, spade).
std::string CardFaceText(CardCode code);

// An amount times CoachValueScale(), rounded to four decimals: "1.2346".
std::string UnitsText(int64_t scaled_units);

// Both windows cover the bet panel and the instruction box, up to the payoff
// box, so that the cards and the pay table stay in sight.
inline constexpr int16_t kCoachLeft = 8, kCoachTop = 9, kCoachRight = 432;
inline constexpr int16_t kCoachTextX = kCoachLeft + 14;    // labels start here
inline constexpr int16_t kCoachValueX = kCoachRight - 14;  // values end here

// Opens the window down to `bottom` in the window stack's sunken black look
// and writes its title, in yellow, centred on its first line. False when the
// window stack refused it (and has told the player so).
bool OpenCoachWindow(int16_t bottom, const std::string& title);
// A value ending at the value column, centred on y, in the current colour.
void DrawCoachValue(int16_t y, const std::string& text);

}  // namespace dealwise
