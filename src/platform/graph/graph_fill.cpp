// Area fills: Bar and FloodFill, both in the current fill.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/kernel_state.h"

namespace dealwise {

void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  int left = std::min(x1, x2);
  int right = std::max(x1, x2);
  int top = std::min(y1, y2);
  int bottom = std::max(y1, y2);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, platform::kScreenWidth - 1);
  bottom = std::min(bottom, platform::kScreenHeight - 1);
  if (left <= right) {
    for (int y = top; y <= bottom; ++y) platform::FillRun(y, left, right);
  }
  platform::MarkChanged();
}

// The region is found first, on the untouched screen, and painted afterwards:
// a pattern may write the border colour or the colours already there, so what
// has been painted must never decide where the fill goes next.
void FloodFill(int16_t x, int16_t y, uint16_t border) {
  using platform::kScreenHeight;
  using platform::kScreenWidth;
  platform::MarkChanged();
  const auto& pixels = platform::Screen().pixels;
  // A border colour above 15 matches no pixel, so the fill is bounded by the
  // screen alone.
  const auto open = [&](int px, int py) { return pixels[py * kScreenWidth + px] != border; };
  if (!platform::OnScreen(x, y) || !open(x, y)) return;

  std::vector<uint8_t> inside(pixels.size(), 0);
  // The region's bounds, so that painting looks at no pixel outside them.
  int top = y;
  int bottom = y;
  int leftmost = x;
  int rightmost = x;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (inside[sy * kScreenWidth + sx] || !open(sx, sy)) continue;
    // Take the whole run of open pixels on this row, then seed every open run
    // touching it on the rows above and below.
    int left = sx;
    while (left > 0 && open(left - 1, sy) && !inside[sy * kScreenWidth + left - 1]) --left;
    int right = sx;
    while (right < kScreenWidth - 1 && open(right + 1, sy) &&
           !inside[sy * kScreenWidth + right + 1]) {
      ++right;
    }
    for (int px = left; px <= right; ++px) inside[sy * kScreenWidth + px] = 1;
    top = std::min(top, sy);
    bottom = std::max(bottom, sy);
    leftmost = std::min(leftmost, left);
    rightmost = std::max(rightmost, right);
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool candidate = open(px, ny) && !inside[ny * kScreenWidth + px];
        if (candidate && !in_run) seeds.emplace_back(px, ny);
        in_run = candidate;
      }
    }
  }

  // Painted a run of the region at a time.
  for (int py = top; py <= bottom; ++py) {
    const uint8_t* row = &inside[static_cast<size_t>(py) * kScreenWidth];
    for (int px = leftmost; px <= rightmost;) {
      if (!row[px]) {
        ++px;
        continue;
      }
      int end = px;
      while (end + 1 <= rightmost && row[end + 1]) ++end;
      platform::FillRun(py, px, end);
      px = end + 1;
    }
  }
}

}  // namespace dealwise
