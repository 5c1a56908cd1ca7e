// Shared by the kernel tests: a fresh kernel per test and ways to look at
// the surface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/graph/graph.h"

namespace dealwise::test {

using Point = std::pair<int, int>;
using PointSet = std::set<Point>;
// A position as the kernel takes it.
using Pos = std::pair<int16_t, int16_t>;

// A kernel coordinate worked out in int arithmetic.
constexpr int16_t Coord(int v) { return static_cast<int16_t>(v); }

inline uint8_t At(int x, int y) {
  return platform::Screen().pixels[y * platform::kScreenWidth + x];
}

// Every pixel of the given colour.
inline PointSet PixelsOf(uint8_t colour) {
  PointSet found;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      if (At(x, y) == colour) found.emplace(x, y);
    }
  }
  return found;
}

inline size_t CountOf(uint8_t colour) {
  const auto& px = platform::Screen().pixels;
  return static_cast<size_t>(std::count(px.begin(), px.end(), colour));
}

// Every pixel not of the background colour.
inline PointSet PixelsNot(uint8_t background) {
  PointSet found;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      if (At(x, y) != background) found.emplace(x, y);
    }
  }
  return found;
}

inline PointSet Shifted(const PointSet& points, int dx, int dy) {
  PointSet out;
  for (const auto& [x, y] : points) out.emplace(x + dx, y + dy);
  return out;
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
};

inline Box BoundingBox(const PointSet& points) {
  Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const auto& [x, y] : points) {
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

inline platform::ScreenBuffer Snapshot() { return platform::Screen(); }

inline bool SamePixels(const platform::ScreenBuffer& a) {
  return a.pixels == platform::Screen().pixels;
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ResetGraphicsKernel(); }
};

}  // namespace dealwise::test
