// A rectangle of pixels, for the probes of the screen and of pictures.
#pragma once

#include <algorithm>
#include <ostream>

namespace dealwise::test {

// Corners included. The default box holds nothing; Take widens it to hold a pixel.
struct Box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
  void Take(int x, int y) {
    x1 = std::min(x1, x), y1 = std::min(y1, y);
    x2 = std::max(x2, x), y2 = std::max(y2, y);
  }
  bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

}  // namespace dealwise::test
