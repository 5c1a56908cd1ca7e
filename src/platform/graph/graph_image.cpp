// Saved screen rectangles: ImageSize, GetImage and PutImage in the planar
// layout of the 16-colour mode (see graph.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/graph/graph.h"
#include "platform/graph/kernel_state.h"

namespace dealwise {

namespace {

constexpr int kPlanes = 4;
constexpr int kHeaderBytes = 4;
constexpr int kTrailerBytes = 2;
// The largest pixel part that, with header and trailer, still fits one
// 64 KB block; anything bigger is reported as 65535.
constexpr int64_t kMaxPixelBytes = 65529;
constexpr uint16_t kTooBig = 65535;

// A rectangle given by any two opposite corners.
struct Rect {
  int left, top, width, height;
};

Rect Normalise(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

int RowBytes(int width) { return (width + 7) / 8; }

// A byte of one plane spread over its eight pixels, the leftmost (bit 7)
// first: byte i of the entry is 1 where bit 7 - i is set. Four planes'
// entries shifted by their plane and joined give eight pixels' colours.
constexpr auto kSpread = [] {
  std::array<uint64_t, 256> spread{};
  for (size_t bits = 0; bits < spread.size(); ++bits) {
    for (int i = 0; i < 8; ++i) {
      if (bits & (0x80u >> i)) spread[bits] |= uint64_t{1} << (8 * i);
    }
  }
  return spread;
}();

}  // namespace

uint16_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const Rect r = Normalise(x1, y1, x2, y2);
  const int64_t pixel_bytes = int64_t{kPlanes} * r.height * RowBytes(r.width);
  if (pixel_bytes > kMaxPixelBytes) return kTooBig;
  return static_cast<uint16_t>(kHeaderBytes + pixel_bytes + kTrailerBytes);
}

// Writes nothing at all when the rectangle is too big for one image
// (ImageSize 65535), so a caller that skipped the check cannot overrun.
void GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* bitmap) {
  if (bitmap == nullptr || ImageSize(x1, y1, x2, y2) == kTooBig) return;
  const Rect r = Normalise(x1, y1, x2, y2);
  const int row_bytes = RowBytes(r.width);
  auto* out = static_cast<uint8_t*>(bitmap);
  out[0] = static_cast<uint8_t>((r.width - 1) & 0xFF);
  out[1] = static_cast<uint8_t>((r.width - 1) >> 8);
  out[2] = static_cast<uint8_t>((r.height - 1) & 0xFF);
  out[3] = static_cast<uint8_t>((r.height - 1) >> 8);
  uint8_t* p = out + kHeaderBytes;
  for (int row = 0; row < r.height; ++row) {
    for (int plane = kPlanes - 1; plane >= 0; --plane) {
      std::fill(p, p + row_bytes, uint8_t{0});
      for (int col = 0; col < r.width; ++col) {
        const uint16_t colour =
            GetPixel(static_cast<int16_t>(r.left + col), static_cast<int16_t>(r.top + row));
        if ((colour >> plane) & 1)
          p[col / 8] = static_cast<uint8_t>(p[col / 8] | 0x80 >> (col % 8));
      }
      p += row_bytes;
    }
  }
  p[0] = 0;
  p[1] = 0;
}

// Only CopyPut is provided; any other mode draws nothing.
void PutImage(int16_t x, int16_t y, const void* bitmap, uint16_t op) {
  platform::MarkChanged();
  if (bitmap == nullptr || op != CopyPut) return;
  const auto* in = static_cast<const uint8_t*>(bitmap);
  const int width = (in[0] | (in[1] << 8)) + 1;
  const int height = (in[2] | (in[3] << 8)) + 1;
  const int row_bytes = RowBytes(width);
  const uint8_t* row_start = in + kHeaderBytes;
  // The columns that land on the screen.
  const int first_col = std::max(0, -x);
  const int end_col = std::min(width, platform::kScreenWidth - x);
  for (int row = 0; row < height; ++row, row_start += kPlanes * row_bytes) {
    const int sy = y + row;
    if (sy < 0) continue;
    if (sy >= platform::kScreenHeight) break;
    uint8_t* out = platform::ScreenRow(sy);
    // Eight pixels from each byte of the four planes (the highest first).
    for (int byte = first_col / 8; byte * 8 < end_col; ++byte) {
      uint64_t colours = 0;
      for (int plane = kPlanes - 1; plane >= 0; --plane) {
        colours |= kSpread[row_start[(kPlanes - 1 - plane) * row_bytes + byte]] << plane;
      }
      const int from = std::max(first_col, byte * 8);
      const int to = std::min(end_col, byte * 8 + 8);
      for (int col = from; col < to; ++col) {
        out[x + col] = static_cast<uint8_t>(colours >> (8 * (col - byte * 8)));
      }
    }
  }
}

}  // namespace dealwise
