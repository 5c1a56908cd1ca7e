// Paints the whole screen in one colour; the solid fill stays selected.
#include "platform/graph/graph.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {

void ClearScreenTo(int16_t colour) {
  SetFillStyle(SolidFill, static_cast<uint16_t>(colour));
  Bar(0, 0, ScreenMaxX, ScreenMaxY);
}

}  // namespace dealwise
