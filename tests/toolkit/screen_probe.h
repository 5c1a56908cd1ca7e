// Reading shapes back off the screen: bounding boxes, pixel sets, enclosed holes.
#pragma once

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "toolkit_fixture.h"

namespace dealwise::test {

inline void ClearTo(uint16_t colour) {
  SetFillStyle(SolidFill, colour);
  Bar(0, 0, 639, 349);
}

struct Box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

// The smallest rectangle holding every pixel that is not the background.
inline Box DrawnBox(uint8_t background) {
  Box b;
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x)
      if (Pixel(x, y) != background) {
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
      }
  return b;
}

using PixelSet = std::set<std::pair<int, int>>;
inline PixelSet PixelsOf(uint8_t colour, const Box& area = {0, 0, 639, 349}) {
  PixelSet set;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (Pixel(x, y) == colour) set.emplace(x, y);
  return set;
}

// Text as it must appear: the 8 x 8 font in the given justification.
inline PixelSet ReferenceText(const std::string& text, int x, int y, uint16_t horiz,
                              const Box& area = {0, 0, 639, 349}) {
  ClearTo(Black);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetTextJustify(horiz, CenterText);
  SetColor(Yellow);
  OutTextXY(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
  SetTextJustify(LeftText, CenterText);
  return PixelsOf(Yellow, area);
}

// Regions of the background colour inside the box that are cut off from the
// box's surroundings (4-connected, as the flood fill spreads).
inline int EnclosedHoles(const Box& box, uint8_t background) {
  const int x0 = box.x1 - 1, y0 = box.y1 - 1, w = box.x2 - box.x1 + 3, h = box.y2 - box.y1 + 3;
  std::vector<int> label(static_cast<std::size_t>(w * h), -1);
  const auto open = [&](int i, int j) {
    const int x = x0 + i, y = y0 + j;
    const bool outside = x < box.x1 || x > box.x2 || y < box.y1 || y > box.y2;
    return outside || Pixel(x, y) == background;
  };
  int regions = 0;
  for (int start = 0; start < w * h; ++start) {
    if (label[static_cast<std::size_t>(start)] >= 0 || !open(start % w, start / w)) continue;
    std::vector<int> stack{start};
    label[static_cast<std::size_t>(start)] = regions;
    while (!stack.empty()) {
      const int k = stack.back();
      stack.pop_back();
      const int i = k % w, j = k / w;
      for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int ni = i + di, nj = j + dj;
        if (ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
        const int n = nj * w + ni;
        if (label[static_cast<std::size_t>(n)] >= 0 || !open(ni, nj)) continue;
        label[static_cast<std::size_t>(n)] = regions;
        stack.push_back(n);
      }
    }
    ++regions;
  }
  return regions - 1;  // the first region found is the surroundings
}

}  // namespace dealwise::test
