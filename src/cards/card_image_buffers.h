// Obtaining and giving back the heap blocks that hold the card pictures.
#pragma once

#include <cstdint>

namespace dealwise {

// The highest CardCode the picture table has room for.
inline constexpr int16_t kLastCardCode = 52;

// One block of kCardImageBytes for each of the codes 0..last; LastCardImage
// becomes last.
void AllocateCardImages(int16_t last);
// Frees the blocks of codes 0..LastCardImage, in ascending order, when
// LastCardImage is not 0, and nulls their entries; LastCardImage is 0 after.
void FreeCardImages();

}  // namespace dealwise
