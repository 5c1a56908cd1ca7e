// The two shapes of the game's own mouse pointer.
#pragma once

#include <array>
#include <cstdint>

#include "rules/one_based_array.h"

namespace dealwise {

inline constexpr int16_t kPointerWidth = 12;
inline constexpr int16_t kPointerHeight = 16;

// 16 rows of 16 colour indices, of which the first 12 of each row are used;
// 0 is transparent.
using PointerShape = std::array<std::array<uint8_t, 16>, 16>;

// 1 the open hand, 2 the hand pointing up and left with the finger tip at the
// top-left corner.
inline constexpr int16_t kOpenHand = 1;
inline constexpr int16_t kPointingHand = 2;
extern const OneBasedArray<PointerShape, 2> PointerShapes;

}  // namespace dealwise
