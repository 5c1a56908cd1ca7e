/*
 * Shrinks or enlarges a palette picture into a square icon by area. Covers works out, for each
 * axis on its own, which picture cells lie over each icon pixel and by how much; FitIntoSquare
 * multiplies the two shares and averages the colours with them.
 */
#include "icon_fit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/graph/palette.h"

namespace dealwise::icon {

namespace {

struct Cover {
  int cell;
  double weight;  // the share of one icon pixel's side that the cell covers
};

// For each icon pixel along one axis, the picture cells over it: cell c spans
// [origin + c * step, origin + (c + 1) * step) in icon pixels.
std::vector<std::vector<Cover>> Covers(int pixels, int cells, double origin, double step) {
  std::vector<std::vector<Cover>> covers(static_cast<size_t>(pixels));
  for (int c = 0; c < cells; ++c) {
    const double lo = origin + c * step;
    const double hi = lo + step;
    const int first = std::max(0, static_cast<int>(std::floor(lo)));
    // hi itself is outside the cell, hence the - 1. From 1 to 2.5 a cell covers pixel 1 with
    // weight 1 and pixel 2 with 0.5.
    const int last = std::min(pixels - 1, static_cast<int>(std::ceil(hi)) - 1);
    for (int p = first; p <= last; ++p) {
      const double w = std::min(hi, p + 1.0) - std::max(lo, static_cast<double>(p));
      if (w > 0) covers[static_cast<size_t>(p)].push_back({c, w});
    }
  }
  return covers;
}

uint8_t Channel(double value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

RgbaImage FitIntoSquare(const IndexedBitmap& picture, double pixel_aspect, int size, double fill) {
  if (picture.width <= 0 || picture.height <= 0 || size <= 0 || pixel_aspect <= 0 || fill <= 0 ||
      fill > 1) {
    throw std::invalid_argument("bad icon geometry");
  }
  const double shown_w = picture.width;
  const double shown_h = picture.height * pixel_aspect;
  // Icon pixels per picture column. Dividing by the larger shown side keeps the other one within
  // fill as well.
  const double zoom = fill * size / std::max(shown_w, shown_h);
  const double step_x = zoom;
  const double step_y = zoom * pixel_aspect;
  const auto across = Covers(size, picture.width, (size - shown_w * zoom) / 2, step_x);
  const auto down = Covers(size, picture.height, (size - shown_h * zoom) / 2, step_y);

  RgbaImage icon{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (const Cover& row : down[static_cast<size_t>(y)]) {
        for (const Cover& col : across[static_cast<size_t>(x)]) {
          const uint8_t index = picture.At(col.cell, row.cell);
          // Transparent cells add neither colour nor cover, so they thin the alpha at an edge
          // without darkening its colour.
          if (index == 0) continue;
          const double w = row.weight * col.weight;
          const platform::Rgb c = platform::kEgaPalette[index & 15];
          r += w * c.r;
          g += w * c.g;
          b += w * c.b;
          covered += w;
        }
      }
      if (covered <= 0) continue;
      uint8_t* out = &icon.rgba[(static_cast<size_t>(y) * size + x) * 4];
      // Dividing by the covered share undoes the weights, leaving a plain average; the share
      // itself becomes the alpha.
      out[0] = Channel(r / covered);
      out[1] = Channel(g / covered);
      out[2] = Channel(b / covered);
      out[3] = Channel(covered * 255);
    }
  }
  return icon;
}

int16_t LogoScaleFor(int size, double pixel_aspect, double fill) {
  constexpr int16_t kBoldScale = 2;
  // At scale 2 the mark counts as 33 rows, so with a pixel aspect and fill of 1 it needs a size of
  // at least 33.
  return (16 * kBoldScale + 1) * pixel_aspect <= fill * size ? kBoldScale : 1;
}

}  // namespace dealwise::icon
