// The 53 card pictures, read at start-up from "cardimg.dat".
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace dealwise {

inline constexpr int kCardImageBytes = 3570;  // one 81 x 81 image in the kernel's layout

// Entry k is the picture of CardCode k; null until loaded.
extern std::array<uint8_t*, 53> CardImages;
extern int16_t LastCardImage;

// Loads codes 0..count with the loading display; ends the program on failure.
void LoadCardImages(int32_t count);

}  // namespace dealwise
