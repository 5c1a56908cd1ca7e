// The coach's word at ENTER: a pop-up over the table when the held cards are
// worth less than the best hold of the dealt cards.
#pragma once

#include "screens/coach_advice.h"

namespace dealwise {

// Called when the player confirms the holds. A best hold draws at once
// (true). Otherwise the pop-up shows the best hold and the player's, each with
// its expected payout for the bet, and the cost; ENTER there draws anyway
// (true), Esc goes back to the selection (false). The screen under the pop-up
// comes back exactly, and the pointer where it was.
bool CoachLetsDraw();

}  // namespace dealwise
