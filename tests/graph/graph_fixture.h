// Shared by the kernel tests: a fresh kernel per test and ways to look at
// the surface beyond the shared screen probes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/graph/graph.h"
#include "support/screen_probe.h"

namespace dealwise::test {

using Point = std::pair<int, int>;
using PointSet = PixelSet;
// A position as the kernel takes it.
using Pos = std::pair<int16_t, int16_t>;

// A kernel coordinate worked out in int arithmetic.
constexpr int16_t Coord(int v) { return static_cast<int16_t>(v); }

inline size_t CountOf(uint8_t colour) {
  const auto& px = platform::Screen().pixels;
  return static_cast<size_t>(std::count(px.begin(), px.end(), colour));
}

inline PointSet Shifted(const PointSet& points, int dx, int dy) {
  PointSet out;
  for (const auto& [x, y] : points) out.emplace(x + dx, y + dy);
  return out;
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
