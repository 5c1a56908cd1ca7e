// The kernel's drawing state, the surface and the small operations that only
// set or read state: colours, styles, the current position, single pixels.
#include "platform/graph/graph.h"
#include "platform/graph/kernel_state.h"

namespace dealwise {

namespace {

// The whole fill pattern as 8 equal rows.
FillPatternType Uniform(uint8_t row) {
  FillPatternType p;
  p.fill(row);
  return p;
}

}  // namespace

const BgiImage EgaVgaDriverImage{"EGA/VGA"};
const BgiImage SmallFontImage{"Small"};

// Both images are built into the kernel, so registering them always succeeds.
int16_t RegisterBGIdriver(const BgiImage&) { return 0; }
int16_t RegisterBGIfont(const BgiImage&) { return 0; }

int16_t GetMaxX() { return platform::kScreenWidth - 1; }
int16_t GetMaxY() { return platform::kScreenHeight - 1; }

// Colours are kept to the 4 bit planes of the mode.
void SetColor(int16_t colour) { platform::Kernel().colour = colour & 15; }
int16_t GetColor() { return platform::Kernel().colour; }

// Stored for the record only: every line is drawn solid and 1 pixel thick.
void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness) {
  platform::KernelState& k = platform::Kernel();
  k.line_style = style;
  k.line_pattern = pattern;
  k.line_thickness = thickness;
}

void MoveTo(int16_t x, int16_t y) {
  platform::Kernel().current_x = x;
  platform::Kernel().current_y = y;
}

// EmptyFill draws colour 0; UserFill draws the last pattern given to
// SetFillPattern; every other style is drawn solid.
void SetFillStyle(uint16_t pattern, uint16_t colour) {
  platform::KernelState& k = platform::Kernel();
  k.fill_style = pattern;
  k.fill_colour = colour & 15;
  if (pattern == EmptyFill) {
    k.fill_bits = Uniform(0x00);
  } else if (pattern == UserFill) {
    k.fill_bits = k.user_pattern;
  } else {
    k.fill_bits = Uniform(0xFF);
  }
}

void SetFillPattern(const FillPatternType& pattern, uint16_t colour) {
  platform::Kernel().user_pattern = pattern;
  SetFillStyle(UserFill, colour);
}

void PutPixel(int16_t x, int16_t y, uint16_t colour) {
  platform::Plot(x, y, colour & 15);
  platform::MarkChanged();
}

uint16_t GetPixel(int16_t x, int16_t y) {
  if (!platform::OnScreen(x, y)) return 0;
  return platform::Screen().pixels[y * platform::kScreenWidth + x];
}

}  // namespace dealwise

namespace dealwise::platform {

KernelState& Kernel() {
  static KernelState state;
  return state;
}

ScreenBuffer& MutableScreen() {
  static ScreenBuffer screen;
  return screen;
}

const ScreenBuffer& Screen() { return MutableScreen(); }

void ResetGraphicsKernel() {
  Kernel() = KernelState{};
  MutableScreen().pixels.fill(0);
  MarkChanged();
}

}  // namespace dealwise::platform
