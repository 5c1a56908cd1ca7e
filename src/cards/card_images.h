// The 53 card pictures, read at start-up from "cardimg.dat", and the heap
// blocks that hold them.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace dealwise {

inline constexpr int kCardImageBytes = 3570;  // one 81 x 81 image in the kernel's layout

// Entry k is the picture of CardCode k; null until loaded.
extern std::array<uint8_t*, 53> CardImages;
extern int16_t LastCardImage;

// The highest CardCode the picture table has room for.
inline constexpr int16_t kLastCardCode = 52;

// One block of kCardImageBytes for each of the codes 0..last; LastCardImage
// becomes last.
void AllocateCardImages(int16_t last);
// Frees the blocks of codes 0..LastCardImage, in ascending order, when
// LastCardImage is not 0, and nulls their entries; LastCardImage is 0 after.
void FreeCardImages();

}  // namespace dealwise
