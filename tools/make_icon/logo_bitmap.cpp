/*
 * Draws the logo at the top-left of the shared screen surface, then copies that corner into a
 * separate picture.
 */
#include "logo_bitmap.h"

#include <stdexcept>

#include "platform/graph/graph.h"
#include "toolkit/panels.h"

namespace dealwise::icon {

IndexedBitmap DrawLogoBitmap(int16_t scale) {
  IndexedBitmap bitmap;
  bitmap.width = 12 * scale + 1;
  bitmap.height = 16 * scale + 1;
  // Checked before drawing, so the copy below stays inside the screen; scale 2 needs 25 by 33
  // pixels.
  if (scale < 1 || bitmap.width > platform::kScreenWidth ||
      bitmap.height > platform::kScreenHeight) {
    throw std::invalid_argument("the logo does not fit the screen at that scale");
  }
  platform::ResetGraphicsKernel();
  DrawLogo(0, 0, scale, Yellow, Red);

  const auto& screen = platform::Screen().pixels;
  bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Rows are a full screen width apart, not bitmap.width.
      bitmap.pixels.push_back(screen[static_cast<size_t>(y) * platform::kScreenWidth + x]);
    }
  }
  return bitmap;
}

}  // namespace dealwise::icon
