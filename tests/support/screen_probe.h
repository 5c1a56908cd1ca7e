// Reading what was drawn back off the graphics kernel's surface: single
// pixels, the pixels of a colour, bounding boxes, texts as the font draws
// them, and holes enclosed by a shape.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graph/graph.h"
#include "support/box.h"

namespace dealwise::test {

using PixelSet = std::set<std::pair<int, int>>;

inline constexpr Box kWholeScreen{0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1};

inline uint8_t Pixel(int x, int y) {
  return platform::Screen().pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
}

inline void ClearTo(uint16_t colour) {
  SetFillStyle(SolidFill, colour);
  Bar(0, 0, 639, 349);
}

inline PixelSet PixelsOf(uint8_t colour, const Box& area = kWholeScreen) {
  PixelSet set;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (Pixel(x, y) == colour) set.emplace(x, y);
  return set;
}

inline PixelSet PixelsNot(uint8_t background, const Box& area = kWholeScreen) {
  PixelSet set;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (Pixel(x, y) != background) set.emplace(x, y);
  return set;
}

// The smallest box holding every pixel of the set.
inline Box BoundsOf(const PixelSet& pixels) {
  Box b;
  for (const auto& [x, y] : pixels) b.Take(x, y);
  return b;
}

// The smallest box holding every pixel that is not the background.
inline Box DrawnBox(uint8_t background) { return BoundsOf(PixelsNot(background)); }

// A text as it must appear: where, and in which justification.
struct TextAt {
  std::string text;
  int x, y;
  uint16_t horiz = LeftText;
};

// The pixels the texts cover inside the area, drawn here in the 8 x 8 font,
// vertically centred. Paints over the whole screen: read what the test needs
// first. Leaves the resting justification (left, centred).
inline PixelSet TextPixels(const std::vector<TextAt>& texts, const Box& area = kWholeScreen) {
  ClearTo(Black);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetColor(Yellow);
  for (const TextAt& t : texts) {
    SetTextJustify(t.horiz, CenterText);
    OutTextXY(static_cast<int16_t>(t.x), static_cast<int16_t>(t.y), t.text);
  }
  SetTextJustify(LeftText, CenterText);
  return PixelsOf(Yellow, area);
}

inline PixelSet TextPixels(const std::string& text, int x, int y, uint16_t horiz,
                           const Box& area = kWholeScreen) {
  return TextPixels({{text, x, y, horiz}}, area);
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
