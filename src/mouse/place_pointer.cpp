#include "mouse/place_pointer.h"

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"

namespace dealwise {

void PreparePointer(const PointerPlace& place) {
  MouseSetRange(place.min_x, place.max_x, place.min_y, place.max_y);
  MouseSetPos(place.start_x, place.start_y);
  PointerX = place.start_x;
  PointerY = place.start_y;
  // The buttons as last read, rather than none: a button still held from the
  // click that brought the player here must not count as a new press on
  // whatever key cap lies under the start place.
  LastButtons = MouseButtons;
}

void PlacePointer(const PointerPlace& place) {
  PreparePointer(place);
  DrawPointer(PointerX, PointerY, kPointingHand);
}

}  // namespace dealwise
