// The parts of the end-of-run state report beyond the game-state variables:
// the window stack, the pointer, the card pictures and the heap.
#pragma once

namespace dealwise {

// Appends them to the game-state report (RegisterGameStateReport).
void AddRunReport();

}  // namespace dealwise
