// Turns a palette picture of the screen's tall pixels into a square icon.
#pragma once

#include <cstdint>
#include <vector>

#include "logo_bitmap.h"

namespace dealwise::icon {

// Row-major, four bytes per pixel: red, green, blue, alpha (not premultiplied).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Scales the picture into a size x size icon of square pixels, centred, so that
// its larger side spans `fill` (0..1] of the icon. Each picture pixel stands for
// a cell pixel_aspect times as tall as it is wide. Icon pixels average the
// cells they cover, in the EGA colours; index 0 is transparent.
RgbaImage FitIntoSquare(const IndexedBitmap& picture, double pixel_aspect, int size, double fill);

// The scale to draw the mark at for a size x size icon: 2 where the mark, shown
// on tall pixels, fits into `fill` of the icon at that scale, else 1. DrawLogo's
// lines stay one pixel wide at every scale, so larger scales would make them
// hairlines against the body once enlarged; scale 2 keeps the banner's bold look
// with open triangles, scale 1 is the banner's own mark for small icons.
int16_t LogoScaleFor(int size, double pixel_aspect, double fill);

}  // namespace dealwise::icon
