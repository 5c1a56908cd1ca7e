// Text output: the text settings, the metrics of both fonts, justification
// and drawing. Text is drawn in the current colour with no background.
#include <algorithm>
#include <string>

#include "platform/graph/default_font.h"
#include "platform/graph/graph.h"
#include "platform/graph/kernel_state.h"
#include "platform/graph/small_font.h"

namespace dealwise {

namespace {

using platform::kDefaultCellSize;
using platform::kSmallFontBaseSize;
using platform::kSmallFontHeight;

// The largest character size drawn; bigger sizes are drawn at this one so a
// wild value cannot make a single call paint for minutes.
constexpr int kMaxCharSize = 10;

bool SmallFontSelected() { return platform::Kernel().text.Font == SmallFont; }

// Sizes 0 and 1 of the default font are both the plain 8 x 8 cell.
int DefaultScale() { return std::clamp<int>(platform::Kernel().text.CharSize, 1, kMaxCharSize); }

// Size 0 of the stroked font means its natural size, 4.
int SmallSize() {
  const int size = platform::Kernel().text.CharSize;
  return size == 0 ? kSmallFontBaseSize : std::min(size, kMaxCharSize);
}

// A grid distance of the stroked font in pixels at the current size.
int ScaleSmall(int grid) {
  return (grid * SmallSize() + kSmallFontBaseSize / 2) / kSmallFontBaseSize;
}

int SmallAdvanceSum(const std::string& text) {
  int sum = 0;
  for (const char c : text) sum += platform::SmallFontGlyph(static_cast<uint8_t>(c)).advance;
  return sum;
}

int WidthPixels(const std::string& text) {
  if (SmallFontSelected()) return ScaleSmall(SmallAdvanceSum(text));
  return static_cast<int>(text.size()) * kDefaultCellSize * DefaultScale();
}

int HeightPixels() {
  return SmallFontSelected() ? ScaleSmall(kSmallFontHeight) : kDefaultCellSize * DefaultScale();
}

void DrawDefaultText(int left, int top, const std::string& text, uint8_t colour) {
  const int scale = DefaultScale();
  const int cell = kDefaultCellSize * scale;
  for (const char c : text) {
    const platform::DefaultGlyph& glyph = platform::DefaultFontGlyph(static_cast<uint8_t>(c));
    for (int r = 0; r < kDefaultCellSize; ++r) {
      for (int col = 0; col < kDefaultCellSize; ++col) {
        if (!(glyph[r] & (0x80 >> col))) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            platform::Plot(left + col * scale + dx, top + r * scale + dy, colour);
          }
        }
      }
    }
    left += cell;
  }
}

void DrawSmallText(int left, int top, const std::string& text, uint8_t colour) {
  int pen = 0;
  for (const char c : text) {
    const platform::SmallGlyph& glyph = platform::SmallFontGlyph(static_cast<uint8_t>(c));
    const auto px = [&](int gx) { return left + ScaleSmall(pen + gx); };
    const auto py = [&](int gy) { return top + ScaleSmall(gy); };
    for (const auto& stroke : glyph.strokes) {
      if (stroke.size() == 1) {
        // A dot covers one grid cell at any size.
        const platform::StrokePoint p = stroke.front();
        for (int y = py(p.y); y < std::max(py(p.y + 1), py(p.y) + 1); ++y) {
          for (int x = px(p.x); x < std::max(px(p.x + 1), px(p.x) + 1); ++x) {
            platform::Plot(x, y, colour);
          }
        }
        continue;
      }
      for (size_t i = 1; i < stroke.size(); ++i) {
        platform::DrawLinePixels(px(stroke[i - 1].x), py(stroke[i - 1].y), px(stroke[i].x),
                                 py(stroke[i].y), colour);
      }
    }
    pen += glyph.advance;
  }
}

}  // namespace

// Only horizontal text is drawn; the direction is kept so that it can be
// read back and set again.
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charsize) {
  TextSettingsType& t = platform::Kernel().text;
  t.Font = font;
  t.Direction = direction;
  t.CharSize = charsize;
}

void GetTextSettings(TextSettingsType& settings) { settings = platform::Kernel().text; }

void SetTextJustify(uint16_t horiz, uint16_t vert) {
  TextSettingsType& t = platform::Kernel().text;
  t.Horiz = horiz;
  t.Vert = vert;
}

int16_t TextWidth(const std::string& text) {
  return static_cast<int16_t>(std::min(WidthPixels(text), 32767));
}

int16_t TextHeight(const std::string&) { return static_cast<int16_t>(HeightPixels()); }

// The text's box is TextWidth x TextHeight. Horizontally the point is its
// left edge, its middle (left = x - width / 2) or just past its right edge
// (left = x - width); vertically its top row, its middle (top = y - height / 2)
// or just below its bottom row (top = y - height).
void OutTextXY(int16_t x, int16_t y, const std::string& text) {
  const TextSettingsType& t = platform::Kernel().text;
  const int width = WidthPixels(text);
  const int height = HeightPixels();
  int left = x;
  if (t.Horiz == CenterText) left = x - width / 2;
  if (t.Horiz == RightText) left = x - width;
  int top = y;
  if (t.Vert == CenterText) top = y - height / 2;
  if (t.Vert == BottomText) top = y - height;
  const uint8_t colour = platform::Kernel().colour;
  if (SmallFontSelected()) {
    DrawSmallText(left, top, text, colour);
  } else {
    DrawDefaultText(left, top, text, colour);
  }
  platform::MarkChanged();
}

}  // namespace dealwise
