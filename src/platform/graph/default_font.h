// The 8 x 8 bit-mapped default font: one byte per row, top row first, bit 7
// the leftmost column. Capitals stand in rows 0..6 and columns 1..7, so that
// a caption centred by cell arithmetic also looks centred; row 7 holds the
// descenders. Codes without a glyph are blank.
#pragma once

#include <array>
#include <cstdint>

namespace dealwise::platform {

inline constexpr int kDefaultCellSize = 8;

using DefaultGlyph = std::array<uint8_t, kDefaultCellSize>;

const DefaultGlyph& DefaultFontGlyph(uint8_t code);

}  // namespace dealwise::platform
