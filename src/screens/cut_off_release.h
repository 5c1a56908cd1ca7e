// Giving back what the game holds when a run is cut off before its own way
// out: the window closed, or a test's input script ran out.
#pragma once

#include <cstdint>

namespace dealwise {

// How many heap blocks the last ReleaseWhatIsHeld had to give back. After the
// game's own way out it is 0: that path has released everything itself.
extern int16_t CutOffReleases;

// Frees the pointer's save buffer, the card pictures and the saved screen
// areas of open windows, without drawing: the screen stays as the run left
// it. WindowCount keeps the number of windows that were open.
void ReleaseWhatIsHeld();

}  // namespace dealwise
