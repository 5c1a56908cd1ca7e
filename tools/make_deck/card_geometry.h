// Where a card lies while it is drawn, and the half turn that puts the
// upside-down half of a card where it belongs.
#pragma once

#include <cstdint>

namespace dealwise::deck {

// Cards are 81 x 81 pixels; each is drawn with its top-left corner here on the
// kernel's surface and taken from there with GetImage.
inline constexpr int kCardSize = 81;
inline constexpr int kCardLast = kCardSize - 1;
inline constexpr int16_t kCardX = 0;
inline constexpr int16_t kCardY = 0;

// Screen pixels are 480 / 350 times taller than wide, so a shape that should
// look round is this many times wider than tall in pixels.
inline constexpr double kPixelAspect = 480.0 / 350.0;

// A box of pixels in card coordinates (0..80 both ways).
struct Box {
  int x, y, width, height;
};

// The box a half turn about the card's centre takes this one to.
constexpr Box TurnedBox(Box b) {
  return {kCardLast - (b.x + b.width - 1), kCardLast - (b.y + b.height - 1), b.width, b.height};
}

// Card coordinates to screen coordinates.
constexpr int16_t ScreenX(int x) { return static_cast<int16_t>(kCardX + x); }
constexpr int16_t ScreenY(int y) { return static_cast<int16_t>(kCardY + y); }

}  // namespace dealwise::deck
