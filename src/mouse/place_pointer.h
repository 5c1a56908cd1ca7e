// Putting the pointer on a screen's start place, inside the screen's limits.
#pragma once

#include "mouse/mouse_screens.h"

namespace dealwise {

// Limits, driver position, PointerX/PointerY and LastButtons, without drawing:
// for a screen that draws the pointer itself once its key caps are painted.
void PreparePointer(const PointerPlace& place);
// PreparePointer, then the pointing hand at the start place.
void PlacePointer(const PointerPlace& place);

}  // namespace dealwise
